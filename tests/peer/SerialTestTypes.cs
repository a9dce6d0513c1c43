// The serializer's own test classes (tests/engine/serial/SerialTestTypes.h) as .NET declares them.
using System;
using System.Collections.Generic;

[Serializable] public struct Vec { public int x; public int y; public bool z; }
public enum Mode { A = 0, B = 1, C = 7 }
[Serializable] public struct Tag { public string label; public int weight; }
[Serializable] public class Item { public string name; public int level; public Vec pos; public Mode mode; }
[Serializable] public class BigItem : Item { public float weight; public List<Vec> path; }
[Serializable] public class HugeItem : BigItem { public Item buddy; }
[Serializable] public class Box {
  public string name; public int level; public List<Item> items; public Mode mode; public Vec pos;
  public HashSet<Vec> seen; public DateTime saved; public List<string> tags; public List<Item> other;
  public Queue<Vec> trail; public double ratio; public long big; public byte small; public List<Tag> labels;
  public List<Mode> modes; public List<int> numbers; public string plain; public Item single;
}
