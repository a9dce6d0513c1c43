#!/bin/sh
# Opening the scenario list of an empty slot with a scenario table of ROWS rows (16,000 unless
# given), headless: the shipped resources are copied to a scratch folder, the table is grown
# from its own rows (new ids and names), and the time of a run that opens the list is printed
# beside that of the same run without opening it, then of a run that opens and leaves it twice.
#   bench/scenario_list.sh [build/bin/kiva] [ROWS]
set -eu
kiva=${1:-build/bin/kiva}
rows=${2:-16000}
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kiva-scenario-list.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
cp -r "$here/resources" "$scratch/res"
table="$scratch/res/Configs/DramaConfig.txt"
awk -F '\t' -v OFS='\t' -v rows="$rows" '
  NR <= 2 { print; next }
  NF > 1 { line[++n] = $0 }
  END {
    for (i = 1; i <= rows; ++i) {
      split(line[(i - 1) % n + 1], f, "\t")
      if (i > n) { f[1] = i; f[2] = f[2] "_" i; f[3] = f[3] i }
      out = f[1]
      for (k = 2; k <= length(f); ++k) out = out OFS f[k]
      print out
    }
  }' "$table" > "$scratch/table" && mv "$scratch/table" "$table"
printf 'frames 5\nclick userPrivateTgl\nclick 开始游戏\nframes 2\n' > "$scratch/base.kiva"
printf 'frames 5\nclick userPrivateTgl\nclick 开始游戏\nclick-path savesList/s1\nframes 2\n' > "$scratch/open.kiva"
printf 'frames 5\nclick userPrivateTgl\nclick 开始游戏\nclick-path savesList/s1\nframes 2\nclick 返回\nframes 2\nclick-path savesList/s1\nframes 2\nclick 返回\nframes 2\n' > "$scratch/reopen.kiva"
for run in base open reopen; do
  rm -rf "$scratch/data"
  start=$(date +%s.%N)
  "$kiva" --headless --data-dir "$scratch/data" --resources "$scratch/res" --script "$scratch/$run.kiva" > "$scratch/$run.log" 2>&1 ||
    { echo "$run failed:"; cat "$scratch/$run.log"; exit 1; }
  end=$(date +%s.%N)
  printf '%-7s %6.2f s  (%s scenario rows)\n' "$run" "$(echo "$end - $start" | bc)" "$rows"
done
