// The .NET side of the save-format peer check, run with Mono:
//   KivaGame.exe check IN OUT DUMP   reads IN with BinaryFormatter, writes the graph's dump to
//                                    DUMP and the graph serialized again to OUT
//   KivaGame.exe serve FILE          reads FILE's graph, then answers lines from standard
//                                    input: "read N" or "write N" runs N reads or writes and
//                                    prints their milliseconds; "quit" (or the end) stops
// The dump format matches engine::serial::Dump: one line per value, members sorted by name,
// an object met again written as "&" + the path where it was first met.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

public static class Peer {
  public static int Main(string[] args) {
    if (args.Length == 4 && args[0] == "check") {
      object graph;
      using (var f = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(f);
      File.WriteAllText(args[3], Dumper.Dump(graph), new UTF8Encoding(false));
      using (var f = File.Create(args[2])) new BinaryFormatter().Serialize(f, graph);
      return 0;
    }
    if (args.Length == 2 && args[0] == "serve") return Serve(File.ReadAllBytes(args[1]));
    Console.Error.WriteLine("usage: check IN OUT DUMP | serve FILE");
    return 2;
  }

  // Timed batches on demand, so that a caller can take turns with its own runs.
  static int Serve(byte[] bytes) {
    var bf = new BinaryFormatter();
    object graph = bf.Deserialize(new MemoryStream(bytes));
    string line;
    while ((line = Console.In.ReadLine()) != null) {
      string[] words = line.Split(' ');
      int n;
      if (words.Length != 2 || !int.TryParse(words[1], out n) || n < 1) break;
      var sw = Stopwatch.StartNew();
      if (words[0] == "read") {
        for (int i = 0; i < n; i++) graph = bf.Deserialize(new MemoryStream(bytes));
      } else if (words[0] == "write") {
        for (int i = 0; i < n; i++) bf.Serialize(new MemoryStream(bytes.Length), graph);
      } else {
        break;
      }
      Console.Out.WriteLine(sw.Elapsed.TotalMilliseconds.ToString("R", System.Globalization.CultureInfo.InvariantCulture));
      Console.Out.Flush();
    }
    return 0;
  }
}

sealed class RefEq : IEqualityComparer<object> {
  public new bool Equals(object a, object b) { return ReferenceEquals(a, b); }
  public int GetHashCode(object o) { return RuntimeHelpers.GetHashCode(o); }
}

static class Dumper {
  static StringBuilder sb;
  static Dictionary<object, string> seen;

  public static string Dump(object root) {
    sb = new StringBuilder();
    seen = new Dictionary<object, string>(new RefEq());
    Value("root", root);
    return sb.ToString();
  }

  static void Line(string path, string text) {
    sb.Append(path);
    sb.Append(text.StartsWith(":") ? " " : " = ");
    sb.Append(text);
    sb.Append('\n');
  }

  static string Hex(string s) {
    var sbh = new StringBuilder();
    foreach (byte b in Encoding.UTF8.GetBytes(s)) sbh.Append(b.ToString("X2"));
    return sbh.ToString();
  }

  static bool Seen(object o, string path) {
    string first;
    if (seen.TryGetValue(o, out first)) { Line(path, "&" + first); return true; }
    seen.Add(o, path);
    return false;
  }

  static void Value(string path, object v) {
    if (v == null) { Line(path, "null"); return; }
    Type t = v.GetType();
    if (v is string) { Line(path, "s:" + Hex((string)v)); return; }
    if (v is bool) { Line(path, (bool)v ? "true" : "false"); return; }
    if (v is float) { Line(path, "f:" + BitConverter.ToInt32(BitConverter.GetBytes((float)v), 0).ToString("x8")); return; }
    if (v is double) { Line(path, "d:" + BitConverter.DoubleToInt64Bits((double)v).ToString("x16")); return; }
    if (v is DateTime) { var d = (DateTime)v; Line(path, "dt:" + d.Ticks + "/" + (int)d.Kind); return; }
    if (t.IsEnum) { Line(path, "e:" + Convert.ToInt64(v)); return; }
    if (t.IsPrimitive) { Line(path, Convert.ToString(v, System.Globalization.CultureInfo.InvariantCulture)); return; }
    if (t.IsGenericType) {
      Type g = t.GetGenericTypeDefinition();
      if (g == typeof(List<>) || g == typeof(HashSet<>) || g == typeof(Queue<>)) {
        if (Seen(v, path)) return;
        int i = 0;
        var items = new List<object>();
        foreach (object e in (IEnumerable)v) items.Add(e);
        Line(path + ".Count", items.Count.ToString());
        foreach (object e in items) Value(path + "[" + (i++) + "]", e);
        return;
      }
    }
    if (t.IsValueType) {
      Line(path, ": {" + t.Name + "}");
    } else {
      if (Seen(v, path)) return;
      Line(path, ": " + t.Name);
    }
    var fields = t.GetFields(BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic);
    Array.Sort(fields, (a, b) => string.CompareOrdinal(a.Name, b.Name));
    foreach (FieldInfo f in fields) Value(path + "." + f.Name, f.GetValue(v));
  }
}
