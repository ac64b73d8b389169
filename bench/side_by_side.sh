#!/usr/bin/env bash
# Side by side, whole processes, on three 1024 x 768 figures: TAVIX batch
# mode as a user starts it (no TAVIX_VIDEO, no display), the same on one
# thread, the peers fractalnow and xaos when they are installed (skipped
# otherwise), and the baseline that evaluates every pixel once on one thread
# (bench_pixel_by_pixel). Reports the median of RUNS rounds (each runs every
# command in turn), the ratios to TAVIX and the peak memory of one run of
# each.
# Usage: bench/side_by_side.sh [BUILD_DIR]   (RUNS=11 by default)
set -euo pipefail
build="$(realpath "${1:-build}")"
runs="${RUNS:-11}"
tavix="$build/tavix"
baseline="$build/bench_pixel_by_pixel"
for program in "$tavix" "$baseline"; do
    [ -x "$program" ] || { echo "missing $program: build the Release tree first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "missing /usr/bin/time (package time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# Median wall-clock milliseconds of each of `commands` (strings run with
# eval), one a line: `runs` rounds of every command in turn, so that a slow
# spell of the machine weighs on all of them alike.
medians_ms() {
    local round i start end
    for round in $(seq "$runs"); do
        for i in "${!commands[@]}"; do
            rm -f FIG.BMP out.ppm out*.png
            start=$(date +%s%N)
            eval "${commands[$i]}" >/dev/null 2>&1
            end=$(date +%s%N)
            echo "$i $(( (end - start) / 1000 ))"
        done
    done | sort -k1,1n -k2,2n |
        awk '{ t[$1, ++n[$1]] = $2 } END { for (i = 0; i in n; ++i) printf "%.1f\n", t[i, int((n[i] + 1) / 2)] / 1000 }'
}

# Peak resident memory of one run of a command string, in MB.
peak_mb() {
    rm -f FIG.BMP out.ppm out*.png
    eval "/usr/bin/time -f '%M' -o peak.txt $1" >/dev/null 2>&1
    awk '{ printf "%.1f", $1 / 1024 }' peak.txt
}

as_a_user="env -i PATH=/usr/bin:/bin HOME=$(printf %q "$HOME")"

# One figure: name, command file, fractalnow fractal lines, xaos lines, baseline arguments.
figure() {
    local name="$1" command_file="$2" fractal="$3" xaos_view="$4"
    shift 4
    printf '%sname FIG\nmode 6\n' "$command_file" > FIG.CMD
    printf 'c075\n%s\n1\n0x0\niterationcount\nsmooth\nidentity\n0.025 0\n0 0xff 0.25 0xffffff 0.5 0xffff00 0.75 0xff0000 1 0xff\n' \
        "$fractal" > fig.config
    printf '(initstate)\n(defaultpalette 0)\n%s\n' "$xaos_view" > fig.xpf

    echo "== $name"
    local tavix_run
    tavix_run="$(printf %q "$tavix") '&FIG.CMD'"
    labels=("TAVIX batch" "TAVIX batch, 1 thread" "TAVIX_VIDEO=headless")
    commands=("$as_a_user $tavix_run" "$as_a_user TAVIX_THREADS=1 $tavix_run"
              "$as_a_user TAVIX_VIDEO=headless $tavix_run")
    if command -v fractalnow >/dev/null; then
        labels+=("fractalnow")
        commands+=("fractalnow -c fig.config -x 1024 -y 768 -o out.ppm")
    else
        echo "  fractalnow: not installed, skipped"
    fi
    if command -v xaos >/dev/null; then
        labels+=("xaos")
        commands+=("env QT_QPA_PLATFORM=offscreen xaos -render fig.xpf -size 1024x768 -basename out")
    else
        echo "  xaos: not installed, skipped"
    fi
    labels+=("one evaluation per pixel")
    commands+=("$(printf '%q ' "$baseline" "$@")")

    local medians i
    mapfile -t medians < <(medians_ms)
    for i in "${!commands[@]}"; do
        awk -v l="${labels[$i]}" -v t="${medians[$i]}" -v m="$(peak_mb "${commands[$i]}")" -v base="${medians[0]}" \
            'BEGIN { printf "  %-28s %9.1f ms  %6.2fx TAVIX  %7.1f MB peak\n", l, t, t / base, m }'
    done
}

echo "median of $runs runs, whole process, $(nproc) cores"
figure "default MSet (-0.75, 0, height 2.75, maxiter 126)" \
    $'type M\nloc -0.75 0 2.75\nmaxi 126\nthick 0.25\nminr 2\ncol 2\n' \
    $'mandelbrot\n-0.75 0 3.6666666666 2.75\n23.14 126' \
    $'(formula \'mandel)\n(maxiter 126)\n(view -0.75 0 3.6666666666 2.75)' \
    M -0.75 0 2.75 126
figure "JSet c = i (height 3, maxiter 50)" \
    $'type J\nloc 0 0 3\npoint 0 1\nmaxi 50\ncol 2\n' \
    $'julia\n0 1\n0 0 3.9999999999 3\n23.14 50' \
    $'(formula \'mandel)\n(julia #t)\n(juliaseed 0 1)\n(maxiter 50)\n(view 0 0 3.9999999999 3)' \
    J 0 0 3 50 0 1
figure "deep (-0.743643887, 0.131825904, height 0.0001, maxiter 1000)" \
    $'type M\nloc -0.743643887 0.131825904 0.0001\nmaxi 1000\ncol 2\n' \
    $'mandelbrot\n-0.743643887 0.131825904 0.00013333333333 0.0001\n23.14 1000' \
    $'(formula \'mandel)\n(maxiter 1000)\n(view -0.743643887 0.131825904 0.00013333333333 0.0001)' \
    M -0.743643887 0.131825904 0.0001 1000
