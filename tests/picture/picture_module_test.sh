#!/usr/bin/env bash
# The program and its picture module as they lie on disk: pna needs none of
# cairo's libraries; a copy of pna without the module, or beside a module it
# cannot use, fails a picture with one line naming the module and writes
# nothing, while every run without a picture goes on as ever; a module in
# lib/pna beside bin/ (the install tree) is found, and one in the current
# directory or on LD_LIBRARY_PATH never is.
# Arguments: PNA MODULE STALE_ABI_MODULE STALE_VERSION_MODULE STALE_BUILD_MODULE
#   NO_TABLE_MODULE
set -u
PNA=$1 MODULE=$2 STALE_ABI=$3 STALE_VERSION=$4 STALE_BUILD=$5 NO_TABLE=$6
SOURCE_DIR=$(cd "$(dirname "$0")/../.." && pwd)
DESIGN=$SOURCE_DIR/data/examples/jeppson_3loop.pna
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

CAIRO_LIBS='libcairo|libpixman|libfontconfig|libfreetype|libxcb|libX11|libXrender|libXext'
ldd "$PNA" | grep -E "$CAIRO_LIBS" && fail "pna maps cairo's libraries"
readelf -d "$PNA" | grep NEEDED | grep -E "$CAIRO_LIBS" && fail "pna needs cairo's libraries"
readelf -d "$MODULE" | grep NEEDED | grep -q libcairo || fail "the module does not need cairo"

mkdir -p "$WORK/bin"
cp "$PNA" "$WORK/bin/pna"
COPY=$WORK/bin/pna
NO_PICTURE="pna: $DESIGN: no picture (the picture module"

# A working module where a careless search would look: the current directory,
# its lib/pna, and LD_LIBRARY_PATH.
DECOY=$WORK/decoy
mkdir -p "$DECOY/lib/pna"
cp "$MODULE" "$DECOY/"
cp "$MODULE" "$DECOY/lib/pna/"

# The picture fails as a picture that cannot be drawn does: status 1, one line,
# no report written; the decoys are not taken.
expect_refused() { # what, the rest of the line after the module's name
    local out=$WORK/out-$RANDOM
    (cd "$DECOY" && LD_LIBRARY_PATH=$DECOY "$COPY" --batch "$DESIGN" --plot net.svg -o "$out") \
        >"$WORK/stdout" 2>"$WORK/stderr"
    local status=$?
    [ $status -eq 1 ] || fail "$1: exit status $status"
    [ "$(cat "$WORK/stderr")" = "$NO_PICTURE $2)" ] || fail "$1: $(cat "$WORK/stderr")"
    [ ! -s "$WORK/stdout" ] || fail "$1: output $(cat "$WORK/stdout")"
    [ ! -e "$out" ] || fail "$1: wrote $(ls "$out")"
}

expect_refused "no module" "pna-picture.so is in neither $WORK/bin nor $WORK/lib/pna"

# Nothing else is touched by the missing module.
"$COPY" --version >/dev/null || fail "--version without the module"
"$COPY" --batch "$DESIGN" -o "$WORK/reports" || fail "a run without a picture"
[ "$(ls "$WORK/reports")" = "$(printf 'jeppson_3loop-flow.prn\njeppson_3loop-node.prn')" ] ||
    fail "reports: $(ls "$WORK/reports")"

echo "no shared object" >"$WORK/bin/pna-picture.so"
expect_refused "not a shared object" \
    "$WORK/bin/pna-picture.so cannot be loaded: $WORK/bin/pna-picture.so: file too short"

ZLIB=$(ldd "$MODULE" | awk '/libz\.so/ {print $3}')
cp "$ZLIB" "$WORK/bin/pna-picture.so"
expect_refused "no entry point" "$WORK/bin/pna-picture.so has no entry point pna_picture_module"

cp "$STALE_ABI" "$WORK/bin/pna-picture.so"
expect_refused "another interface" \
    "$WORK/bin/pna-picture.so is of interface 99, this program needs interface 1"

cp "$STALE_VERSION" "$WORK/bin/pna-picture.so"
VERSION=$("$COPY" --version | awk '{print $NF}')
expect_refused "another version" \
    "$WORK/bin/pna-picture.so is of version 0.1, this program of version $VERSION"

cp "$STALE_BUILD" "$WORK/bin/pna-picture.so"
expect_refused "another build" \
    "$WORK/bin/pna-picture.so is of another build of version $VERSION (its network tables differ)"

cp "$NO_TABLE" "$WORK/bin/pna-picture.so"
expect_refused "no table" "$WORK/bin/pna-picture.so has no table"

# The install tree's place, and the picture the build tree's module draws.
rm "$WORK/bin/pna-picture.so"
mkdir -p "$WORK/lib/pna"
cp "$MODULE" "$WORK/lib/pna/"
"$COPY" --batch "$DESIGN" --plot net.png -o "$WORK/installed" || fail "the module in lib/pna"
"$PNA" --batch "$DESIGN" --plot net.png -o "$WORK/built" || fail "the module beside pna"
cmp -s "$WORK/installed/net.png" "$WORK/built/net.png" || fail "the two pictures differ"
echo "PASS picture_module"
