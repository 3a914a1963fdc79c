# Sourced: end_processes_in DIR ends every process whose working folder or program lies in DIR
# (by process id; the bot and the configurator run detached, in sessions of their own).
end_processes_in() {
  local dir pids p target
  dir=$(readlink -f "$1")/
  pids=()
  for p in /proc/[0-9]*; do
    [ "${p#/proc/}" = "$$" ] && continue
    for target in "$(readlink "$p/cwd" 2>/dev/null)" "$(readlink "$p/exe" 2>/dev/null)"; do
      case "$target/" in "$dir"*) pids+=("${p#/proc/}"); break ;; esac
    done
  done
  [ ${#pids[@]} -eq 0 ] && return 0
  kill -TERM "${pids[@]}" 2>/dev/null
  sleep 1
  kill -KILL "${pids[@]}" 2>/dev/null
  return 0
}
