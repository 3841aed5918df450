#!/usr/bin/env bash
# Builds and starts the program on the bundled sample database.
# scripts/run.sh        English program TamsuYXEc
# scripts/run.sh de     German program TamsuYXDc
# Only the programs, the product database and the help document are built here;
# the tests and the benchmark are built by scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh TamsuYXDc TamsuYXEc productdb helpdoc
prog=TamsuYXEc
case "${1:-}" in de|DE|german|TamsuYXDc) prog=TamsuYXDc ;; esac
cd build
exec "./$prog"
