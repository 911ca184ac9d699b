# Sourced by the benchmark scripts, from the tree's root: builds the bench
# preset, makes WORK a fresh folder and starts a private X server with a
# window manager; bench_stop, run at exit, ends them and removes WORK.
bash scripts/deps.sh bench >/dev/null
cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null

WORK=$(mktemp -d)
. tests/e2e/x11session.sh
bench_stop() {
  x11_stop
  rm -rf "$WORK"
}
trap bench_stop EXIT
x11_start
