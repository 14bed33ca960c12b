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

# Ends a process and everything it started, by their pids, before its terminal goes: a
# program still running when the test ends is killed rather than hung up. (A sanitizer
# build that exits while its session is torn down can stop for ever in its leak check,
# waiting for a stop that the orphaned process group's SIGCONT takes away.)
end_process_tree() {
  local pids=() queue=("$@") p
  while ((${#queue[@]})); do
    p=${queue[0]}
    queue=("${queue[@]:1}")
    [ -n "$p" ] || continue
    pids+=("$p")
    queue+=($(ps -o pid= --ppid "$p" 2>/dev/null))
  done
  ((${#pids[@]})) && kill -KILL "${pids[@]}" 2>/dev/null
  return 0
}
