#!/usr/bin/env bash
# Coverage of the export list by one fuzz target:
#   coverage.sh TOOL DEF CORPUS [PENDING]
# For every export of the .def: whether the fuzzer's table holds it, and how many
# calls of it the seed corpus makes. Fails when an export is missing from the table,
# the table holds a name the .def does not list, or no seed calls an export. An
# export listed in the PENDING file (one name a line, # comments) is reported as
# pending instead; one that is pending and in the table fails.
set -euo pipefail
tool=$1 def=$2 corpus=$3 pendingFile=${4:-}
pending=""
if [ -n "$pendingFile" ] && [ -f "$pendingFile" ]; then pending=$(sed -e 's/#.*//' "$pendingFile" | awk 'NF { print $1 }'); fi
defined=$(sed -e 's/;.*//' "$def" | awk 'f && NF { print $1 } /^EXPORTS/ { f = 1 }' | sort)
table=$("$tool" exports | sort)
calls=$("$tool" trace "$corpus"/* | sort | uniq -c)
status=0
printf '%-28s %-8s %s\n' export "in table" "seed calls"
for name in $defined; do
    inTable=no
    grep -qx "$name" <<< "$table" && inTable=yes
    count=$(awk -v n="$name" '$2 == n { print $1 }' <<< "$calls")
    count=${count:-0}
    if grep -qx "$name" <<< "$pending"; then
        printf '%-28s %-8s %s\n' "$name" "$inTable" "pending"
        if [ "$inTable" = yes ]; then echo "$name: in the table, remove it from $(basename "$pendingFile")"; status=1; fi
        continue
    fi
    printf '%-28s %-8s %s\n' "$name" "$inTable" "$count"
    if [ "$inTable" = no ] || [ "$count" -eq 0 ]; then status=1; fi
done
for name in $(comm -13 <(echo "$defined") <(echo "$table")); do
    echo "$name: in the fuzzer's table but not in $(basename "$def")"
    status=1
done
total=$(wc -w <<< "$defined")
reached=$(for name in $defined; do awk -v n="$name" '$2 == n' <<< "$calls"; done | wc -l)
echo "$(basename "$def" .def): $total exports, $(wc -w <<< "$table") in the fuzzer's table, $reached reached by the $(ls "$corpus" | wc -l) seeds, $(wc -w <<< "$pending") pending"
exit "$status"
