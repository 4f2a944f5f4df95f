# Sourced by the tests of the documents' examples. check_examples WORK PAGE
# PROGRAM... runs every example that WORK holds: N.name (the program's
# name), N.args (its arguments, quoted as in a shell) and N.out (the output,
# standard error included); each PROGRAM is the path of a program that
# examples name by its file name. Prints a diff for each example that the
# program does not reproduce. Returns 1 when one differs, names a program
# not given, or when there was none to run.
check_examples() {
  local work=$1 page=$2 status=0 count=0 args_file name path
  shift 2
  local -A programs=()
  for path in "$@"; do
    programs[$(basename "$path")]=$path
  done
  local -a args
  for args_file in "$work"/*.args; do
    [[ -e $args_file ]] || break
    name=$(< "${args_file%.args}.name")
    path=${programs[$name]-}
    if [[ -z $path ]]; then
      echo "an example in $page runs $name, which is not under test" >&2
      status=1
      continue
    fi
    # Split as the shell would, quotes and backslashes included, but with
    # nothing expanded: xargs does that and no more.
    mapfile -d '' -t args < <(xargs -r printf '%s\0' < "$args_file")
    if ! diff -u "${args_file%.args}.out" <("$path" "${args[@]}" 2>&1) >&2; then
      echo "example '$name $(< "$args_file")' in $page does not match the program" >&2
      status=1
    fi
    count=$((count + 1))
  done
  if (( count == 0 )); then
    echo "no examples found in $page" >&2
    return 1
  fi
  return $status
}
