#!/bin/sh
# compare_with_epanet.sh BUILD_BIN EPANET_BENCH DESIGN.pna...: for each design, one
# Hardy Cross run (solve_bench) and one EPANET solve of the same network (the
# peer's bench, see the peer-epanet notes), timed one after the other.
set -e
BIN=$1; PEER=$2; shift 2
WORK=${TMPDIR:-/tmp}/pna-peer-inp
mkdir -p "$WORK"
for design in "$@"; do
    inp="$WORK/$(basename "$design" .pna).inp"
    "$BIN/pna_to_inp" "$design" "$inp"
    "$BIN/solve_bench" "$design" | grep us_per_solve
    "$PEER" "$inp"
done
