#!/bin/sh
# Fuzzes the receiver's line-to-record conversion with libFuzzer in a Clang build (build-fuzz).
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
corpus="$build/corpus-receiver-lines"

cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DSKYLOOM_BUILD_GUI=OFF -DSKYLOOM_BUILD_BENCH=OFF
cmake --build "$build" --target fuzz_receiver_lines

# Seeds: one line of every tag type and a few damaged ones.
mkdir -p "$corpus"
i=0
for line in \
  '$!KVZTIC,X,2,3,4ca2b1,5,6,KLM123,*00' \
  '$!KVZTPS,3.5,2,3,40621d,12,274,51.47120,-0.45310,0,1,0,x,1,*00' \
  '$!KVZTPA,18.2,2,3,3c6589,35000,51.61234,-0.12345,1,0,1,0,x,*00' \
  '$!KVZTVE,9.9,2,3,4ca2b1,451,93,-1280,*00' \
  '$!KVZTSA,7.1,2,3,400a0b,12000,f6,f7,1,f9,0,1,f12,*00' \
  '$!KVZTSI,2.0,2,3,abcdef,8000,f6,f7,f8,7421,0,1,0,1,*00' \
  '$!KVZTAL,44.0,2,3,a1b2c3,f5,f6,*00' \
  '$!KVZTAC,1,2,3,7000,1,6,12.5,*00' \
  '$!KVZTSTA,0,9,1.2.2-17,1,0,0,*00' \
  '$!KVZTPS,1,*00' \
  ',,,,,,,,,,'; do
  printf '%s\r' "$line" > "$corpus/seed$i"
  i=$((i + 1))
done

"$build/tests/fuzz/fuzz_receiver_lines" -max_total_time="$seconds" -max_len=600 "$corpus"
