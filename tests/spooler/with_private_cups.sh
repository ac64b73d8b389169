#!/usr/bin/env bash
# Runs a command beside a CUPS scheduler of its own: configuration, spool and
# logs in a temporary folder, listening only on a loopback port, stopped when
# the command ends (also when it fails). Two queues pass raw jobs unchanged
# into files: `tavix` (the default) and `closed`, which rejects jobs.
# The command sees CUPS_SERVER, TEST_CUPS_DEVICE (the default queue's file)
# and TEST_CUPS_PAGE_LOG (one line a job: its id and its title).
# Exit status 77 (skipped) when CUPS is not installed.
set -euo pipefail

cupsd="$(command -v cupsd || echo /usr/sbin/cupsd)"
if [ ! -x "$cupsd" ] || ! command -v lp >/dev/null || ! command -v lpadmin >/dev/null; then
    echo "CUPS (cupsd, lp, lpadmin) is not installed: skipped" >&2
    exit 77
fi

root="$(mktemp -d /tmp/tavix-cups-XXXXXX)"
pid=""
stop() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
    rm -rf "$root"
}
trap stop EXIT
chmod 755 "$root"  # the filters run as the lp user
mkdir -p "$root"/{conf,spool,cache,state,tmp,log,out}

# A queue of this driver hands a raw job to its device byte for byte (a
# queue without a driver takes raw jobs but writes nothing to a file).
cat > "$root/passthrough.ppd" <<'PPD'
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASSTHRU.PPD"
*Manufacturer: "TAVIX tests"
*Product: "(Raw pass-through)"
*ModelName: "Raw pass-through"
*ShortNickName: "Raw pass-through"
*NickName: "Raw pass-through"
*PSVersion: "(3010.000) 0"
*ColorDevice: False
*DefaultColorSpace: Gray
*cupsVersion: 2.4
*cupsFilter: "application/vnd.cups-raw 0 gziptoany"
*DefaultPageSize: Letter
*PageSize Letter/Letter: ""
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
PPD

cat > "$root/conf/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $root/conf
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
CONF

# A port that is taken makes cupsd end at once: then the next one is tried.
for attempt in 1 2 3 4 5 6 7 8; do
    port=$((20000 + (RANDOM * 7 + attempt) % 40000))
    cat > "$root/conf/cupsd.conf" <<CONF
Listen 127.0.0.1:$port
LogLevel ${TEST_CUPS_LOG_LEVEL:-warn}
PageLogFormat %j %{job-name}
Browsing No
WebInterface No
DefaultPolicy open
<Policy open>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
    "$cupsd" -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" 2>>"$root/log/cupsd.err" &
    pid=$!
    export CUPS_SERVER="127.0.0.1:$port"
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        lpstat -r 2>/dev/null | grep -q "is running" && break 2
        sleep 0.1
    done
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
done
if [ -z "$pid" ]; then
    echo "the private CUPS scheduler did not start" >&2
    cat "$root/log/cupsd.err" "$root/log/error_log" >&2 2>/dev/null || true
    exit 1
fi

lpadmin -p tavix -E -v "file://$root/out/device" -P "$root/passthrough.ppd" 2>/dev/null
lpadmin -p closed -E -v "file://$root/out/closed" -P "$root/passthrough.ppd" 2>/dev/null
cupsreject closed
lpadmin -d tavix

export TEST_CUPS_DEVICE="$root/out/device"
export TEST_CUPS_PAGE_LOG="$root/log/page_log"
status=0
"$@" || status=$?
exit "$status"
