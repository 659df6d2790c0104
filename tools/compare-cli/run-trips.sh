#!/bin/bash
# Runs the leg, report and plan commands over the legs given; see README.md.
# usage: run-trips.sh CLI DATA OUT FROM1 TO1 FROM2 TO2 ...
cli=$1; data=$2; out=$3; shift 3
: > "$out"
common="--data $data --speed 115 --gph 10 --now 2027-06-01"
while (($#)); do
  f=$1; t=$2; shift 2
  for r in 15 30; do
    for cmd in leg route fuel; do
      echo "== $cmd $f $t $r" >> "$out"
      "$cli" $cmd $f $t $common --range $r >> "$out" 2>&1; echo "rc=$?" >> "$out"
    done
    echo "== plan $f $t $r" >> "$out"
    "$cli" plan $f $t $common --range $r --capacity 50 --stop-cost 20 --start-fuel 45 --land-fuel 8 --end-fuel 10 >> "$out" 2>&1; echo "rc=$?" >> "$out"
    "$cli" plan $f $t $common --range $r --capacity 30 --stop-cost 0 --wind -15 --start-fuel 25 --land-fuel 5 --end-fuel 5 >> "$out" 2>&1; echo "rc=$?" >> "$out"
  done
done
