#!/usr/bin/env bash
# The kill soak: a headless game loaded from slot 1 plays round after round (each round ends
# with the slot's save and its summary's stamp) and is killed with SIGKILL after a delay. The
# next start must find a slot that loads, a summary never ahead of its file and no temporary
# file left. The delays come from a fixed sequence spread over one uninterrupted run's length,
# so every run checks the same things; what a kill hits depends on the machine's speed.
#
#   kill_soak.sh KIVA SOAK_CHECK RESOURCES WORK_DIR
# Environment: KIVA_SOAK_RUNS (kills, default 100), KIVA_SOAK_JOBS (at once, default 8),
# KIVA_SOAK_ROUNDS (rounds a run plays, default 12).
set -u
KIVA=$1
CHECK=$2
RES=$3
WORK=$4
RUNS=${KIVA_SOAK_RUNS:-100}
JOBS=${KIVA_SOAK_JOBS:-8}
ROUNDS=${KIVA_SOAK_ROUNDS:-12}

rm -rf "$WORK"
mkdir -p "$WORK/base"

launch() {  # data-dir script
  "$KIVA" --headless --data-dir "$1" --resources "$RES" --script "$2" --seed 1
}

# A new game in slot 1, as a player starts one.
cat >"$WORK/new_game.kiva" <<'KIVA'
frames 5
click userPrivateTgl
click 开始游戏
click-path savesList/s1
click 第一章：河谷争雄
click-path map/sureBtn
click 进入
type 青石
click 开始
seconds 2
expect 青石
quit
KIVA

# Slot 1 loaded, then rounds, each closed by its weekly report.
{
  printf 'frames 5\nclick 开始游戏\nclick-path savesList/s1\nclick-path map/sureBtn\nseconds 2\nexpect 青石\n'
  for ((r = 0; r < ROUNDS; r++)); do printf 'click nextRoundBtn\nseconds 3\nclick 好的\nframes 30\n'; done
  printf 'quit\n'
} >"$WORK/play.kiva"

# The next start: the slot box shows the slot from its summary and the game loads.
cat >"$WORK/check.kiva" <<'KIVA'
frames 5
click 开始游戏
expect 第一章：河谷争雄(青石)
expect-not 存档已损坏
click-path savesList/s1
click-path map/sureBtn
seconds 2
expect 青石
quit
KIVA

if ! launch "$WORK/base" "$WORK/new_game.kiva" >"$WORK/base.log" 2>&1; then
  echo "the new game failed:"; cat "$WORK/base.log"; exit 1
fi

# One run without a kill: how long the rounds take here, and the rounds' saves themselves.
cp -r "$WORK/base" "$WORK/full"
start=$(date +%s%N)
if ! launch "$WORK/full" "$WORK/play.kiva" >"$WORK/full.log" 2>&1; then
  echo "the uninterrupted run failed:"; cat "$WORK/full.log"; exit 1
fi
span_ms=$(( ($(date +%s%N) - start) / 1000000 ))
if ! "$CHECK" "$WORK/full" 1 >"$WORK/full.check" 2>&1; then cat "$WORK/full.check"; exit 1; fi
full_dates=$(cat "$WORK/full.check")
base_dates=$("$CHECK" "$WORK/base" 1 2>&1)
if [ "$full_dates" = "$base_dates" ]; then
  echo "the uninterrupted run saved no round: $full_dates"; exit 1
fi
echo "uninterrupted run: ${span_ms} ms, $full_dates"

# A copy of slot 1 put in slot 2 by hand (it names itself "kiva_1", and the user file has no
# summary of slot 2): it loads from slot 2, its round saves into slot 2 and writes slot 2's
# summary back, and slot 1 stays as it was.
mkdir -p "$WORK/copied"
cp "$WORK/base/"*.kiva "$WORK/copied/"
cp "$WORK/base/kiva_1.kiva" "$WORK/copied/kiva_2.kiva"
printf 'frames 5\nclick 开始游戏\nexpect 错误()\nexpect (0年0月0日)\nclick-path savesList/s2\nclick-path map/sureBtn\nseconds 2\nexpect 青石\nclick nextRoundBtn\nseconds 3\nclick 好的\nframes 30\nquit\n' >"$WORK/copied.kiva"
if ! launch "$WORK/copied" "$WORK/copied.kiva" >"$WORK/copied.log" 2>&1; then
  echo "the copied slot's round failed:"; cat "$WORK/copied.log"; exit 1
fi
if ! cmp -s "$WORK/base/kiva_1.kiva" "$WORK/copied/kiva_1.kiva"; then
  echo "the round of the game loaded from slot 2 wrote over slot 1"; exit 1
fi
if cmp -s "$WORK/base/kiva_1.kiva" "$WORK/copied/kiva_2.kiva"; then
  echo "the round of the game loaded from slot 2 did not save slot 2"; exit 1
fi
if ! "$CHECK" "$WORK/copied" 2 >"$WORK/copied.check" 2>&1; then
  echo "slot 2 after its round:"; cat "$WORK/copied.check"; exit 1
fi
echo "copied slot: $(cat "$WORK/copied.check")"

one_run() {  # index delay_ms
  local dir="$WORK/run$1"
  cp -r "$WORK/base" "$dir"
  # The game itself in the background (not a subshell around it), so that the kill hits it.
  "$KIVA" --headless --data-dir "$dir" --resources "$RES" --script "$WORK/play.kiva" --seed 1 >"$dir.play.log" 2>&1 &
  local pid=$!
  sleep "$(printf '%d.%03d' $(( $2 / 1000 )) $(( $2 % 1000 )))"
  local killed=no
  if kill -KILL "$pid" 2>/dev/null; then killed=yes; fi
  wait "$pid" 2>/dev/null
  local temps
  temps=$(find "$dir" -name '*.tmp*' | wc -l)
  if ! launch "$dir" "$WORK/check.kiva" >"$dir.start.log" 2>&1; then
    { echo "run $1 (kill after $2 ms): the next start failed"; cat "$dir.start.log"; } >"$dir.fail"; return 1
  fi
  if ! "$CHECK" "$dir" 1 >"$dir.check" 2>&1; then
    { echo "run $1 (kill after $2 ms):"; cat "$dir.check"; } >"$dir.fail"; return 1
  fi
  echo "run $1 kill after $2 ms killed=$killed temps-before-start=$temps $(cat "$dir.check")" >"$dir.result"
  rm -rf "$dir"
}

# A fixed sequence of delays over the run's length (a linear congruential walk).
seed=12345
for ((i = 1; i <= RUNS; i++)); do
  seed=$(( (seed * 1103515245 + 12345) % 2147483648 ))
  delay=$(( seed % (span_ms > 0 ? span_ms : 1) ))
  one_run "$i" "$delay" &
  while [ "$(jobs -rp | wc -l)" -ge "$JOBS" ]; do wait -n; done
done
wait

for f in "$WORK"/run*.fail; do [ -e "$f" ] && cat "$f"; done
failed=$(ls "$WORK" | grep -c '\.fail$')
done_runs=$(ls "$WORK" | grep -c '\.result$')
if [ $((done_runs + failed)) -ne "$RUNS" ]; then
  echo "only $((done_runs + failed)) of $RUNS runs reported"; failed=$((failed + 1))
fi

killed=$(cat "$WORK"/run*.result 2>/dev/null | grep -c 'killed=yes')
with_temps=$(cat "$WORK"/run*.result 2>/dev/null | grep -vc 'temps-before-start=0')
echo "$RUNS runs, $killed killed while playing, $with_temps left a temporary file for the next start, $failed failed"
[ "$failed" -eq 0 ]
