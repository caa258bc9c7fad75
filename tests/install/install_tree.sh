#!/usr/bin/env bash
# install_tree.sh BUILD PREFIX: installs the build tree into a fresh PREFIX.
set -euo pipefail
build=$1 prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
