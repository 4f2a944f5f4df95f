#!/usr/bin/env bash
# Checks the web zip as a user gets it: one folder named like the zip, with
# index.html and every file it loads, the licence, the README.txt,
# numora.js, numora-seed.js and numora-check.js; and the commands the
# README.txt gives, run with node inside the unpacked folder: numora.js
# draws what the golden file says, numora-seed.js prints the seed the
# README.txt says, numora-check.js starts.
# Usage: web_zip_test.sh ZIP VERSION NODE GOLDEN_OUTPUT GOLDEN_DRAWS
set -euo pipefail
zip=$1
version=$2
node=$3
golden_output=$4
golden=$5

source "$(dirname "$0")/checks.sh"

name=numora-web-$version
listed=$(cmake -E tar tf "$zip" | grep -v '/$' | sort)
outside=$(grep -v "^$name/" <<< "$listed" || true)
[[ -z $outside ]] || fail "outside the folder $name/:"$'\n'"$outside"

(cd "$work" && cmake -E tar xf "$zip")
folder=$work/$name
# The files the page loads by a relative address (src= or href=), which a
# page opened from disk cannot do without (an attribute of its own, not the
# end of data-text-href, which names a text).
loaded=$(grep -o -E '[[:space:]](src|href)="[^"#?:]+"' "$folder/index.html" |
         sed -E 's/^[[:space:]]+[a-z]+="(.*)"$/\1/' | sort -u)
for file in index.html worker.js numora.js numora-seed.js numora-check.js \
    README.txt LICENSE.txt $loaded; do
  [[ -f $folder/$file ]] || fail "the zip has no $name/$file"
done

# The README.txt's command, as a user would type it in the folder.
command=$(grep -o -m1 'node numora\.js [^`]*' "$folder/README.txt" || true)
if [[ -z $command ]]; then
  fail "README.txt shows no 'node numora.js ...' command"
else
  read -r -a args <<< "${command#node numora.js }"
  want=$("$node" "$golden_output" "$golden" "$version" "${args[@]}") ||
    fail "the golden file has no case numora ${args[*]}"
  got=$(cd "$folder" &&
        timeout 60 "$node" numora.js "${args[@]}" 2> "$work/err") ||
    fail "$command failed in the unpacked folder: $(cat "$work/err")"
  [[ $got == "$want" ]] ||
    fail "$command printed"$'\n'"$got"$'\n'"instead of"$'\n'"$want"
fi

# The README.txt's numora-seed command, likewise, prints what it says.
seed_line=$(grep -o -m1 'node numora-seed\.js [0-9a-f]*' "$folder/README.txt" || true)
seed_want=$(grep -o -m1 'prints [0-9]*' "$folder/README.txt" || true)
seed_got=$(cd "$folder" && timeout 60 "$node" numora-seed.js \
             "${seed_line#node numora-seed.js }" 2>&1) || true
[[ -n $seed_line && "prints $seed_got" == "$seed_want" ]] ||
  fail "'$seed_line' printed '$seed_got', README.txt says '$seed_want'"

# numora-check.js runs in the folder: without its files it says how to
# use it, with status 2. (Its checks are tested on their own.)
check_status=0
(cd "$folder" && timeout 60 "$node" numora-check.js > "$work/out" \
   2> "$work/err") || check_status=$?
[[ $check_status == 2 && ! -s $work/out ]] &&
  grep -q '^usage: node numora-check\.js RECORD ENTRANTS \[ANNOUNCEMENT\]$' \
    "$work/err" ||
  fail "node numora-check.js in the folder gave status $check_status and:" \
       "$(cat "$work/out" "$work/err")"
grep -q 'node numora-check\.js ' "$folder/README.txt" ||
  fail "README.txt shows no 'node numora-check.js ...' command"

if ((failures > 0)); then
  exit 1
fi
echo "$name.zip: $(wc -l <<< "$listed") files; $command draws as it should"
