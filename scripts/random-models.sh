#!/usr/bin/env bash
# Runs the random-model tests on further seeds, beyond the fixed ones that
# every test run takes:
#
#   scripts/random-models.sh [FIRST [COUNT [JOBS]]]
#
# Each chain (forgedrv on class files, and the cache code it writes built and
# run; vxc and schemout on server IDL; the
# editor's generators on models built through its dialogs' operations and on
# random class files integrated in it) runs
# COUNT seeds from FIRST (default 1000 and 2000), split over JOBS processes
# (default: the number of CPUs). The build is build/ of the checkout, or the
# folder VELM_BUILD names. A seed that fails is named in the test's output:
# add it to that test's fixed seeds once its fault is mended.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VELM_BUILD:-"$root/build"}
first=${1:-1000}
count=${2:-2000}
jobs=${3:-$(nproc)}
case "$first$count$jobs" in
  *[!0-9]*) echo "usage: $0 [FIRST [COUNT [JOBS]]] (whole numbers)" >&2; exit 2 ;;
esac
[ "$count" -gt 0 ] && [ "$jobs" -gt 0 ] || { echo "$0: COUNT and JOBS must be above 0" >&2; exit 2; }

# Each chain: the test program and its filter.
chains=(
  "forgedrv_random_model_tests ForgedrvRandomModels.*"
  "forgedrv_run_tests CacheCodeRuns.TheRandomModelsForgedrvWritesRunRight"
  "schemout_tests RandomServerModels.*"
)
if [ -x "$build/bin/velmora_random_model_tests" ]; then
  chains+=("velmora_random_model_tests EditorRandomModels.*:*IntegratedRandomClassFiles.*")
fi

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
for chain in "${chains[@]}"; do
  read -r program filter <<<"$chain"
  [ -x "$build/bin/$program" ] || { echo "$program is not built in $build: run scripts/build.sh first" >&2; exit 2; }
  share=$(( (count + jobs - 1) / jobs ))
  pids=()
  for (( start = first; start < first + count; start += share )); do
    n=$(( first + count - start < share ? first + count - start : share ))
    VELM_MODEL_SEEDS="$start:$n" QT_QPA_PLATFORM=offscreen \
      "$build/bin/$program" --gtest_filter="$filter" >"$logs/$program.$start.log" 2>&1 &
    pids+=($!)
  done
  failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  if [ "$failed" -ne 0 ]; then
    status=1
    echo "$program: seeds $first to $((first + count - 1)) found faults:"
    grep -h -B2 -A12 "Failure" "$logs/$program".*.log || cat "$logs/$program".*.log
  else
    echo "$program: seeds $first to $((first + count - 1)) kept the promise"
  fi
done
exit "$status"
