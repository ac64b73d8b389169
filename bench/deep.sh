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
# - minibrots where deep-zoom users go, framed to about a third of the
#   height, maxiter 10 x the period, colour scheme 2: period 998 in Seahorse
#   Valley at 2.5e-15, periods 2434 at 3.3e-99 and 9754 at 1.2e-223 in
#   Elephant Valley, and period 659 on the real axis at 6e-402, each with
#   runs of steps skipped (the default) and with every step
#   (TAVIX_APPROX=0): goal 20x faster, peak memory under 256 MB;
# - the Seahorse minibrot at 256 x 192 by `fractalnow -l mp` (killed after
#   10 minutes: the time is then a lower bound) against tavix at its
#   smallest mode, 640 x 480, the ratio scaled by the pixels (and against
#   tavix-render at 256 x 192 itself): goal 100x;
# - the effective rate on the period-2434 figure: the iterations its pixels
#   need, taken as the rate of every step (bench_deep's deep engine at 1e-100
#   with TAVIX_APPROX=0) times the CPU seconds of the figure with every step,
#   over the CPU seconds with skipping; against the bare double loop
#   (bench_engine) and the double engine (bench_deep): goal 10x the bare
#   loop.
# Times are wall clock and CPU (user + system) seconds of the whole process.
# Usage: bench/deep.sh [build dir] [--only big]   (a Release build; needs
# /usr/bin/time, Debian package `time`; `--only big` runs the minibrots,
# fractalnow on the Seahorse and the effective rate only)
set -euo pipefail
build_dir=build only=all
while (($#)); do
    case $1 in
        --only) only=${2:?--only takes big}; shift 2 ;;
        *) build_dir=$1; shift ;;
    esac
done
[[ $only == all || $only == big ]] || { echo "deep.sh: --only takes big" >&2; exit 2; }
build=$(cd "$build_dir" && pwd)
tavix="$build/tavix"
work=$(mktemp -d /tmp/tavix-deep-XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Nucleus of period 35 next to i (Newton's method, 300 bits).
x35=-0.000000000000101758341022072218147845263357410560812158133163633459821059
y35=0.999999999999796070581975553846954427088557894781083248357739

# Runs tavix on a command file; prints "seconds CPU_seconds peak_MB".
# MODE picks the screen (6: 1024 x 768), APPROX=0 takes every step, LIMIT
# stops the run after that many CPU seconds (its times then show as ">T").
run_tavix() {  # name loc maxiter [type line]
    printf '%s\nloc %s\nmaxi %s\nmaxp 40\ncolor 2\nmode %s\nname %s\n' "${4:-type M}" "$2" "$3" "${MODE:-6}" "$1" > "$1.CMD"
    (
        [[ -z ${LIMIT:-} ]] || ulimit -t "$LIMIT"
        /usr/bin/time -f '%e %U %S %M' -o "$1.time" env TAVIX_VIDEO=headless ${APPROX:+TAVIX_APPROX=$APPROX} \
            "$tavix" "&$1.CMD" > /dev/null 2>&1
    ) || true
    local cut=''
    grep -q 'terminated by signal' "$1.time" && cut='>'
    tail -n 1 "$1.time" | awk -v cut="$cut" '{printf "%s%.2f %s%.2f %.1f\n", cut, $1, cut, $2 + $3, $4 / 1024}'
}
row() { printf '%-40s %8s %8s %9s\n' "$@"; }

echo "figure (1024 x 768)                       wall s    CPU s   peak MB"
if [[ $only == all ]]; then
    read -r t25 c25 m25 < <(run_tavix D25 "$x35 $y35 1e-25" 3000)
    row "minibrot 1e-25, maxiter 3000" "$t25" "$c25" "$m25"
    for depth in 1e-50 1e-100 1e-300 1e-400; do
        read -r t c m < <(run_tavix "D${depth#1e-}" "0 1 $depth" 100000)
        row "Misiurewicz i $depth, maxiter 1e5" "$t" "$c" "$m"
    done
    read -r ts cs ms < <(run_tavix SHALLOW "-0.7436438870371587 0.1318259042053119 1e-9" 3000)
    row "double engine 1e-9, maxiter 3000" "$ts" "$cs" "$ms"
    jset='type J
point 0 1'
    for entry in "cycle 1e-400|-1 1 1e-400|3000" "cycle 1e-1000|-1 1 1e-1000|6000" \
                 "critical point 1e-400|0 0 1e-400|5000" "whole, double engine|0 0 3|3000"; do
        IFS='|' read -r label loc maxiter <<< "$entry"
        read -r t c m < <(run_tavix JSET "$loc" "$maxiter" "$jset")
        row "JSet of i, $label" "$t" "$c" "$m"
    done
fi

# Minibrots where deep-zoom users go. Every nucleus is the one the
# program's minibrot search (find_minibrot, the N key's) gives for it.
# Period 998 in Seahorse Valley: the search in a disk of 1e-15 about this
# point finds it, with this point as its nucleus to all 23 digits.
x998=-0.74364388703715887077806
y998=0.13182590420531229282110
x2434=0.29525848441574095504272907732932702054011242219752337237411872485643263923206194199094710779360860290406618675
y2434=0.01787881607550547700013184381769069759758447116575502484777220009570188490391244382773995774032129965467301713
# Period 9754 (2 x 4868 + 18) in Elephant Valley, two period doublings below
# the minibrot of period 2434 (size 8.35e-100), found by the minibrot search
# in disks about points off the nuclei. Disks of radius 0.3 d at distances
# d = 10^0.5 ... 10^48 sizes from the period-2434 nucleus hold minibrots
# whose periods fall from 11263 to 2467 as d grows; at 10^25 sizes
# (d = 8.35e-75, towards +x) lies the minibrot of period 4868 at height
# 2.1e-147 (size 2.8e-148), nucleus
# x4868=0.295258484415740955042729077329327020540112422197523372374118724856432639239710000102513817814759521943766543675331594445012396719981259103397135890963763521
# y4868=0.0178788160755054770001318438176906975975844711657550248477722000957018849045671850857274471414499053565806155464729835490934757513255718485031375454782753371
# About that nucleus, disks of radius 0.3 d at 10^30 ... 10^44 of its sizes
# hold periods 10562 to 7825, near 9754 at 10^36 sizes; disks of radius
# 0.1 d there, at 16 directions and distances 10^35.9 ... 10^36.5 sizes,
# hold periods 9750 to 9861 at heights 1e-221 to 5e-226. The disk at
# d = 10^36.25 sizes = 4.98e-112 in the direction 2 pi / 32 holds this one,
# which the program frames at 2.3e-223 (the nearest periods found deeper,
# 9755 and 9756, it frames at 3e-225 and 2e-225). Its row's height,
# 1.2e-223, is 0.53 times that framing, as are those of periods 998 and 2434.
x9754=0.2952584844157409550427290773293270205401124221975233723741187248564326392397100001025138178147595219437665436758339702316208900703215086875212721992015086382634667279611657698889132392242549544054231559103360963124330742377298517604
y9754=0.01787881607550547700013184381769069759758447116575502484777220009570188490456718508572744714144990535658061554654826774102697315413284215750101349796018696819703628224241559051045810023872342974704031240911717309438253863491751264331
x659=-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837233895480720500338902231425033499683704516334290381728483027

# Every step takes long on the deep minibrots (more than 30 CPU minutes for
# period 9754): those runs stop after EVERY_STEP_LIMIT CPU seconds, and the
# speed-up of skipping is then a lower bound.
every_step_limit=${EVERY_STEP_LIMIT:-600}
sea="$x998 $y998 2.5e-15"
for entry in "Seahorse 998, 2.5e-15|$sea|9980" \
             "Elephant 2434, 3.3e-99|$x2434 $y2434 3.3e-99|24340" \
             "Elephant 9754, 1.2e-223|$x9754 $y9754 1.2e-223|97540" \
             "real axis 659, 6e-402|$x659 0 6e-402|6590"; do
    IFS='|' read -r label loc maxiter <<< "$entry"
    read -r t c m < <(run_tavix BIG "$loc" "$maxiter")
    read -r t0 c0 m0 < <(APPROX=0 LIMIT=$every_step_limit run_tavix BIG "$loc" "$maxiter")
    row "$label, maxiter $maxiter" "$t" "$c" "$m"
    row "  every step (TAVIX_APPROX=0)" "$t0" "$c0" "$m0"
    awk -v t0="${t0#>}" -v c0="${c0#>}" -v t="$t" -v c="$c" -v b="${c0:0:1}" 'BEGIN {
        printf "  skipping steps is %s%.1fx faster (wall), %.1fx (CPU); goal 20x\n", b == ">" ? "at least " : "",
               t0 / t, c0 / c }'
    if [[ $maxiter == 24340 ]]; then
        c2434=$c c2434_every=$c0
    fi
done
echo "peak memory goal: under 256 MB"

if command -v fractalnow > /dev/null; then
    # fractalnow's spans are the window's full width and height.
    # Prints "seconds CPU_seconds", as ">T" when stopped after `minutes`.
    fractalnow_time() {  # loc maxiter width height minutes
        read -r x y h <<< "$1"
        local width status=0 cut=''
        width=$(awk -v h="$h" 'BEGIN { printf "%.10g", 4 * h / 3 }')
        printf 'F075\nMANDELBROT\n%s %s %s %s\n2 %s\n' "$x" "$y" "$width" "$h" "$2" > f.fractal
        printf 'R075\n1\n0x0\nITERATIONCOUNT\nDISCRETE\nLOG\n1 0\n0 0x0 1 0xFFFFFF\n' > f.render
        /usr/bin/time -f '%e %U %S' -o f.time timeout "$(($5 * 60))" fractalnow -q -l mp -j "$(nproc)" \
            -f f.fractal -r f.render -x "$3" -y "$4" -o f.ppm > fractalnow.log 2>&1 || status=$?
        case $status in
            0) ;;
            124) cut='>' ;;
            *) echo "fractalnow failed:" >&2; cat fractalnow.log >&2 ;;
        esac
        tail -n 1 f.time | awk -v cut="$cut" '{printf "%s%.2f %s%.2f\n", cut, $1, cut, $2 + $3}'
    }
    if [[ $only == all ]]; then
        read -r tf cf < <(fractalnow_time "$x35 $y35 1e-25" 3000 1024 768 10)
        row "fractalnow -l mp 1e-25, maxiter 3000" "$tf" "$cf"
        awk -v tf="${tf#>}" -v cf="${cf#>}" -v t="$t25" -v c="$c25" -v b="${tf:0:1}" 'BEGIN {
            printf "tavix is %s%.1fx faster (wall), %.1fx (CPU)\n", b == ">" ? "at least " : "", tf / t, cf / c }'
    fi
    # The Seahorse minibrot at 256 x 192: tavix has no screen of that size,
    # so its 640 x 480 figure (6.25 times the pixels) stands in, and
    # tavix-render computes the figure at 256 x 192 itself.
    read -r t c m < <(MODE=2 run_tavix SEA "$sea" 9980)
    row "Seahorse 998 at 640 x 480, tavix" "$t" "$c" "$m"
    printf 'type M\nloc %s\nmaxi 9980\nmaxp 40\ncolor 2\nmode 2\n' "$sea" > SEA256.CMD
    /usr/bin/time -f '%e %U %S %M' -o r.time "$build/tavix-render" SEA256.CMD --size 256x192 -o r.png > /dev/null 2>&1
    read -r tr cr mr < <(awk '{printf "%.2f %.2f %.1f\n", $1, $2 + $3, $4 / 1024}' r.time)
    row "  at 256 x 192, tavix-render" "$tr" "$cr" "$mr"
    read -r tf cf < <(fractalnow_time "$sea" 9980 256 192 10)
    row "  at 256 x 192, fractalnow -l mp" "$tf" "$cf"
    awk -v tf="${tf#>}" -v cf="${cf#>}" -v t="$t" -v c="$c" -v tr="$tr" -v cr="$cr" -v b="${tf:0:1}" 'BEGIN {
        printf "  tavix is %s%.0fx faster by pixels (wall), %.0fx (CPU); tavix-render %.0fx (wall), %.0fx (CPU); goal 100x\n",
               b == ">" ? "at least " : "", 6.25 * tf / t, 6.25 * cf / c, tf / tr, cf / cr }'
else
    echo "fractalnow not installed: skipped"
fi

# The effective rate on the period-2434 figure. bench_deep's every-step rate
# and the double engine's are CPU rates of one process; bench_engine's
# escape loop against the bare loop (a ratio, so the machine's load cancels)
# turns the double engine's rate into the bare loop's.
counter() {  # json benchmark counter
    awk -v name="\"$2\"," -v key="\"$3\":" '$1 == "\"name\":" { current = $2 }
        $1 == key && current == name { sub(/,$/, "", $2); print $2 }' "$1"
}
if [[ -x $build/bench_deep && -x $build/bench_engine ]]; then
    TAVIX_APPROX=0 "$build/bench_deep" --benchmark_filter='^(DoubleEngine|DeepEngine/height_1e100)$' \
        --benchmark_format=json > deep.json 2> /dev/null
    "$build/bench_engine" --benchmark_filter=BM_escape_loop_against_bare --benchmark_format=json \
        > engine.json 2> /dev/null
    awk -v every="$(counter deep.json DeepEngine/height_1e100 iterations_per_s)" \
        -v double="$(counter deep.json DoubleEngine iterations_per_s)" \
        -v slowdown="$(counter engine.json BM_escape_loop_against_bare slowdown)" \
        -v c="$c2434" -v c0="${c2434_every#>}" -v b="${c2434_every:0:1}" 'BEGIN {
        bare = double * slowdown; effective = every * c0 / c
        printf "effective rate, period 2434: %s%.3g iterations a CPU second", b == ">" ? "at least " : "", effective
        printf " (every step %.3g/s x %.1f CPU s / %.1f CPU s)\n", every, c0, c
        printf "  bare double loop %.3g/s (double engine %.3g/s x %.3f): %.1fx; goal 10x\n",
               bare, double, slowdown, effective / bare }'
else
    echo "bench_deep or bench_engine not built (Google Benchmark missing): effective rate skipped"
fi
