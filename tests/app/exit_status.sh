# Sourced by the end-to-end scripts. The program runs under `sh -c '...; echo $? > FILE'`,
# so its exit status lands in a file once it ended; a terminal can outlive its program for
# a while, so the status is waited for rather than the terminal's end.
#
#   expect_exit_status "$work/status" 0 "File, Exit should end pinaxel with status 0"
# calls the script's own fail with the message when the status does not come within 10 s
# or differs.
expect_exit_status() {
  local file=$1 expected=$2 message=$3
  for _ in $(seq 100); do
    [ -s "$file" ] && break
    sleep 0.1
  done
  [ "$(cat "$file" 2>/dev/null)" = "$expected" ] || fail "$message (status: $(cat "$file" 2>/dev/null))"
}
