#!/usr/bin/env bash
# tools/install-deps.sh against stand-ins for dpkg-query, id, sudo and apt-get:
# which packages it asks for, whether it goes through sudo, and what it says
# when it cannot become root.
set -u
SCRIPT="$(cd "$(dirname "$0")/../.." && pwd)/tools/install-deps.sh"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0

# A PATH of stand-ins and the few real tools the script uses. FAKE_INSTALLED
# lists the installed packages ("all" for every one), FAKE_UID the user id;
# every apt-get and sudo call is logged.
make_bin() {
    local bin=$1 with_sudo=$2 with_dpkg=$3 tool
    mkdir -p "$bin"
    for tool in sed env dirname cat; do ln -s "$(command -v $tool)" "$bin/$tool"; done
    printf '#!/bin/bash\necho "$FAKE_UID"\n' > "$bin/id"
    printf '#!/bin/bash\necho "apt-get $*" >> "$LOG"\n' > "$bin/apt-get"
    if [ "$with_dpkg" = yes ]; then
        cat > "$bin/dpkg-query" <<'STUB'
#!/bin/bash
p=${!#}
if [ "$FAKE_INSTALLED" = all ] || [[ " $FAKE_INSTALLED " == *" $p "* ]]; then
    echo -n "install ok installed"
else
    echo "dpkg-query: no packages found matching $p" >&2; exit 1
fi
STUB
    fi
    if [ "$with_sudo" = yes ]; then
        printf '#!/bin/bash\necho "sudo $*" >> "$LOG"\nexec "$@"\n' > "$bin/sudo"
    fi
    chmod +x "$bin"/*
}

all_but() {  # every listed package except the named ones
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$(dirname "$SCRIPT")/debian-packages.txt" |
        grep -vxF -f <(printf '%s\n' "$@") | tr '\n' ' '
}

# case NAME SUDO DPKG UID INSTALLED EXPECTED_STATUS EXPECTED_LOG EXPECTED_OUTPUT_PART
check() {
    local name=$1 sudo=$2 dpkg=$3 uid=$4 installed=$5 status=$6 log=$7 said=$8
    local dir="$WORK/$name" got_status got_log output
    make_bin "$dir/bin" "$sudo" "$dpkg"
    export LOG="$dir/log"
    : > "$LOG"
    output=$(PATH="$dir/bin" FAKE_UID=$uid FAKE_INSTALLED=$installed /bin/bash "$SCRIPT" 2>&1)
    got_status=$?
    got_log=$(cat "$LOG")
    if [ "$got_status" != "$status" ] || [ "$got_log" != "$log" ] || [[ "$output" != *"$said"* ]]; then
        echo "FAIL $name: status $got_status (want $status)"
        echo "  log:    $got_log"
        echo "  wanted: $log"
        echo "  output: $output"
        failures=$((failures + 1))
    fi
}

UPDATE="apt-get update -qq"
INSTALL="apt-get install -y -qq --no-install-recommends"
check all-present   yes yes 1000 all                   0 "" "are installed"
check root-installs no  yes 0    "$(all_but lld tmux)" 0 "$UPDATE
$INSTALL lld tmux" "installing lld tmux"
check user-sudo     yes yes 1000 "$(all_but cmake)"    0 "sudo env DEBIAN_FRONTEND=noninteractive $UPDATE
$UPDATE
sudo env DEBIAN_FRONTEND=noninteractive $INSTALL cmake
$INSTALL cmake" "installing cmake"
check user-no-sudo  no  yes 1000 "$(all_but g++ python3)" 1 "" "apt-get install --no-install-recommends g++ python3"
check not-debian    yes no  1000 all                   0 "" "not a Debian system"

[ $failures -eq 0 ] && echo "PASS install_deps" || exit 1
