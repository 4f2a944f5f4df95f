# Sourced by the tests of the documents' examples. check_examples WORK
# NUMORA PAGE runs every example that WORK holds, N.args (the arguments) with
# N.out (the output, standard error included), and prints a diff for each
# that the program does not reproduce. Returns 1 when one differs or when
# there was none to run.
check_examples() {
  local work=$1 numora=$2 page=$3 status=0 count=0 args_file
  local -a args
  for args_file in "$work"/*.args; do
    [[ -e $args_file ]] || break
    read -r -a args < "$args_file"
    if ! diff -u "${args_file%.args}.out" <("$numora" "${args[@]}" 2>&1) >&2; then
      echo "example 'numora ${args[*]}' in $page does not match the program" >&2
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
