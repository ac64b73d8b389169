#!/usr/bin/env bash
# Deep figures, side by side in one run:
# - a 1024 x 768 MSet figure framing a minibrot of period 35 at height 1e-25
#   (maxiter 3000, maxperiod 40), by tavix's batch mode and by
#   `fractalnow -l mp` (128-bit multiple precision floats, all cores;
#   skipped when fractalnow is not installed);
# - figures next to the Misiurewicz point i at 1e-50, 1e-100, 1e-300 and,
#   beyond the double range, 1e-400 with
#   maxiter 100000 (their reference orbits run the whole 100000 steps), with
#   time and peak memory (goal: under 64 MB), and a shallow figure of the
#   double engine for comparison;
# - JSets of c = i beyond the double range: next to the repelling cycle
#   -1 + i, -i at 1e-400 and 1e-1000, around the critical point 0 at 1e-400
#   (its orbits pass 0 and square their differences), and the whole JSet
#   by the double engine.
# - minibrots of big periods framed to a third of the height: period 2434
#   in Elephant Valley at 3.3e-99 (maxiter 24340) and period 659 on the
#   real axis at 6e-402 (maxiter 6590), with runs of steps skipped (the
#   default) and with every step (TAVIX_APPROX=0): goal 20x; the effective
#   rate is that ratio times the rate of every step (bench_deep with
#   TAVIX_APPROX=0), goal 10x the double loop's.
# Times are wall clock and CPU (user + system) seconds of the whole process.
# Usage: bench/deep.sh [build dir]   (a Release build; needs /usr/bin/time,
# Debian package `time`)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
tavix="$build/tavix"
work=$(mktemp -d /tmp/tavix-deep-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Nucleus of period 35 next to i (Newton's method, 300 bits).
x35=-0.000000000000101758341022072218147845263357410560812158133163633459821059
y35=0.999999999999796070581975553846954427088557894781083248357739

# Runs tavix on a command file; prints "seconds CPU_seconds peak_MB".
run_tavix() {  # name loc maxiter [type line]
    printf '%s\nloc %s\nmaxi %s\nmaxp 40\ncolor 2\nmode 6\nname %s\n' "${4:-type M}" "$2" "$3" "$1" > "$1.CMD"
    /usr/bin/time -f '%e %U %S %M' -o "$1.time" env TAVIX_VIDEO=headless ${APPROX:+TAVIX_APPROX=$APPROX} \
        "$tavix" "&$1.CMD" > /dev/null 2>&1
    awk '{printf "%.2f %.2f %.1f\n", $1, $2 + $3, $4 / 1024}' "$1.time"
}

echo "figure (1024 x 768)                 wall s    CPU s   peak MB"
read -r t25 c25 m25 < <(run_tavix D25 "$x35 $y35 1e-25" 3000)
printf '%-34s %8s %8s %9s\n' "minibrot 1e-25, maxiter 3000" "$t25" "$c25" "$m25"
for depth in 1e-50 1e-100 1e-300 1e-400; do
    read -r t c m < <(run_tavix "D${depth#1e-}" "0 1 $depth" 100000)
    printf '%-34s %8s %8s %9s\n' "Misiurewicz i $depth, maxiter 1e5" "$t" "$c" "$m"
done
read -r ts cs ms < <(run_tavix SHALLOW "-0.7436438870371587 0.1318259042053119 1e-9" 3000)
printf '%-34s %8s %8s %9s\n' "double engine 1e-9, maxiter 3000" "$ts" "$cs" "$ms"
jset='type J
point 0 1'
for row in "cycle 1e-400|-1 1 1e-400|3000" "cycle 1e-1000|-1 1 1e-1000|6000" \
           "critical point 1e-400|0 0 1e-400|5000" "whole, double engine|0 0 3|3000"; do
    IFS='|' read -r label loc maxiter <<< "$row"
    read -r t c m < <(run_tavix JSET "$loc" "$maxiter" "$jset")
    printf '%-34s %8s %8s %9s\n' "JSet of i, $label" "$t" "$c" "$m"
done

x2434=0.29525848441574095504272907732932702054011242219752337237411872485643263923206194199094710779360860290406618675
y2434=0.01787881607550547700013184381769069759758447116575502484777220009570188490391244382773995774032129965467301713
x659=-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837233895480720500338902231425033499683704516334290381728483027
for row in "period 2434, 3.3e-99|$x2434 $y2434 3.3e-99|24340" "period 659, 6e-402|$x659 0 6e-402|6590"; do
    IFS='|' read -r label loc maxiter <<< "$row"
    read -r t c m < <(run_tavix BIG "$loc" "$maxiter")
    read -r t0 c0 m0 < <(APPROX=0 run_tavix BIG "$loc" "$maxiter")
    printf '%-34s %8s %8s %9s\n' "minibrot $label" "$t" "$c" "$m"
    printf '%-34s %8s %8s %9s\n' "  every step (TAVIX_APPROX=0)" "$t0" "$c0" "$m0"
    awk -v t0="$t0" -v c0="$c0" -v t="$t" -v c="$c" \
        'BEGIN { printf "  skipping steps is %.1fx faster (wall), %.1fx (CPU)\n", t0 / t, c0 / c }'
done

if command -v fractalnow > /dev/null; then
    # The same window: fractalnow's spans are the full width and height.
    span_y=1e-25
    span_x=1.3333333333e-25
    printf 'F075\nMANDELBROT\n%s %s %s %s\n2 3000\n' "$x35" "$y35" "$span_x" "$span_y" > f.fractal
    printf 'R075\n1\n0x0\nITERATIONCOUNT\nDISCRETE\nLOG\n1 0\n0 0x0 1 0xFFFFFF\n' > f.render
    if /usr/bin/time -f '%e %U %S' -o f.time fractalnow -q -l mp -j "$(nproc)" -f f.fractal \
            -r f.render -x 1024 -y 768 -o f.ppm > fractalnow.log 2>&1; then
        read -r tf cf < <(awk '{printf "%.2f %.2f\n", $1, $2 + $3}' f.time)
        printf '%-34s %8s %8s\n' "fractalnow -l mp 1e-25, maxiter 3000" "$tf" "$cf"
        awk -v tf="$tf" -v cf="$cf" -v t="$t25" -v c="$c25" \
            'BEGIN { printf "tavix is %.1fx faster (wall), %.1fx (CPU)\n", tf / t, cf / c }'
    else
        echo "fractalnow failed:"; cat fractalnow.log
    fi
else
    echo "fractalnow not installed: skipped"
fi
