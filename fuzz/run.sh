#!/usr/bin/env bash
# Runs each fuzz target of build-fuzz for a bounded time on its seed corpus
# and its regression inputs. What a run adds to the corpus and any scratch
# home a crash left behind go to a scratch directory under $TMPDIR, removed
# afterwards; crash inputs are kept in build-fuzz/crashes/. Fails when any
# target finds a crash.
#   fuzz/run.sh BUILD_DIR SECONDS_EACH TARGET...
set -uo pipefail
build=$1 seconds=$2
shift 2
src=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/tradewise-fuzz-run-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$build/crashes"
failed=()
for name in "$@"; do
  mkdir -p "$scratch/$name"
  seeds=("$src/corpus/$name")
  [ -d "$src/regressions/$name" ] && seeds+=("$src/regressions/$name")
  echo "== $name: ${seeds[*]#"$src/"}, $seconds s"
  if TMPDIR=$scratch "$build/fuzz/${name}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/crashes/$name-" \
       "$scratch/$name" "${seeds[@]}" >"$scratch/$name.log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::new_units_added)|DONE' "$scratch/$name.log" | tr '\n' ' '
    echo
  else
    # The failed check's message stands well above the stack trace's end.
    grep -m 3 -E 'fuzz check failed|ERROR: ' "$scratch/$name.log"
    tail -n 40 "$scratch/$name.log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "crashes in ${failed[*]}: the inputs are in $build/crashes/"
fi
echo "fuzz: $(($# - ${#failed[@]})) passed, ${#failed[@]} failed"
[ ${#failed[@]} -eq 0 ]
