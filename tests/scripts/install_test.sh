#!/usr/bin/env bash
# The install step (scripts/install.sh) in a home folder of its own, as the user running the
# tests: where it puts the programs, their icons, the guide and the menu entries, that the
# program folder and its data are the user's alone, that an update never touches a data file,
# that the data of an old run folder in the checkout comes along once, and that cleaning the
# checkout leaves the installed ledger whole.
# usage: tests/scripts/install_test.sh SOURCE_DIR BUILT_PROGRAMS_DIR
set -uo pipefail
src=$1
built=$2
passed=0
failed=0

check() {
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    echo "FAILED: $what" >&2
  fi
}
mode_of() { stat -c %a "$1"; }
same_bytes() { cmp -s "$1" "$2"; }
valid_entry() { [ -z "$(desktop-file-validate "$1" 2>&1)" ]; }
lacks() { ! grep -qF "$2" "$1"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A checkout of the project: a clone of the source, with the install script under test.
checkout=$work/checkout
git clone -q "$src" "$checkout" || { echo "cannot clone $src" >&2; exit 1; }
cp "$src/scripts/install.sh" "$checkout/scripts/install.sh"

# Installs from the checkout for the home folder; the rest of the arguments are variables.
install_for() {
  local home=$1
  shift
  env -u XDG_DATA_HOME -u RENTDESK_DIR HOME="$home" RENTDESK_BUILD="$built" "$@" \
    bash "$checkout/scripts/install.sh"
}

# Some data files as an earlier run left them.
ledger_bytes() {
  local folder=$1 tag=$2
  mkdir -p "$folder"
  head -c 4096 /dev/urandom >"$folder/合同.rdb"
  head -c 2048 /dev/urandom >"$folder/合同.rdt"
  printf '[用户设置]\r\n密码=%s\r\n' "$tag" | iconv -f UTF-8 -t GBK >"$folder/配置.ini"
  head -c 512 /dev/urandom >"$folder/码单数据库.rdb"
  head -c 512 /dev/urandom >"$folder/码单数据库.RDT"
}
data_files=(合同.rdb 合同.rdt 配置.ini 码单数据库.rdb 码单数据库.RDT)

# ---- A first install in a fresh home folder ----
home=$work/home
mkdir -p "$home"
out=$(install_for "$home" 2>&1)
check "the first install succeeds: $out" test $? -eq 0
dir=$home/.local/share/rentdesk
apps=$home/.local/share/applications
for p in rentdesk tallybench; do
  check "$p is installed and runs from the folder" test -x "$dir/$p"
  check "$p is the built program" same_bytes "$built/$p" "$dir/$p"
  check "the icon of $p" same_bytes "$src/assets/data/$p.png" "$dir/$p.png"
  entry=$apps/$p.desktop
  check "the menu entry of $p" test -f "$entry"
  check "the menu entry of $p is valid" valid_entry "$entry"
  check "the menu entry starts $p from the folder" grep -qxF "Exec=\"$dir/$p\"" "$entry"
  check "the menu entry shows the icon of $p" grep -qxF "Icon=$dir/$p.png" "$entry"
done
check "the guide" same_bytes "$src/docs/使用教程.html" "$dir/使用教程.html"
for picture in $(grep -o 'src="使用教程图片/[^"]*"' "$src/docs/使用教程.html" | sed 's/^src="//; s/"$//'); do
  check "the guide's picture $picture" same_bytes "$src/docs/$picture" "$dir/$picture"
done
check "the update page names the program folder" grep -qF "<span class=\"program-folder\">$dir</span>" "$dir/软件更新.html"
check "the update page names no build folder" lacks "$dir/软件更新.html" "$built"
check "the update page leaves no placeholder" lacks "$dir/软件更新.html" "@"
check "the program folder is the user's alone" test "$(mode_of "$dir")" = 700
check "the program folder is outside the checkout" test "${dir#"$checkout"}" = "$dir"
for f in "${data_files[@]}"; do check "no data file is made: $f" test ! -e "$dir/$f"; done
check "no draft is left" test -z "$(find "$home" -name '*.part' -o -name '.install.*')"

# ---- An update keeps every data file byte for byte ----
ledger_bytes "$dir" 今天
chmod 600 "$dir"/*.rdb "$dir"/*.rdt "$dir"/*.RDT "$dir"/配置.ini
mkdir -p "$work/kept"
cp -p "$dir"/合同.* "$dir"/配置.ini "$dir"/码单数据库.* "$work/kept/"
inode=$(stat -c %i "$dir/合同.rdb")
printf 'old' >"$dir/rentdesk"
out=$(install_for "$home" 2>&1)
check "the update succeeds: $out" test $? -eq 0
check "the update replaces the program" same_bytes "$built/rentdesk" "$dir/rentdesk"
for f in "${data_files[@]}"; do
  check "the update keeps $f" same_bytes "$work/kept/$f" "$dir/$f"
  check "$f stays the user's alone" test "$(mode_of "$dir/$f")" = 600
done
check "the update leaves the ledger file itself in place" test "$(stat -c %i "$dir/合同.rdb")" = "$inode"

# ---- The data of the checkout's old run folder comes along once ----
home=$work/home2
old=$checkout/build/release/bin
ledger_bytes "$old" 旧的
mkdir -p "$home"
out=$(install_for "$home" 2>&1)
check "an install with an old run folder succeeds: $out" test $? -eq 0
dir=$home/.local/share/rentdesk
for f in "${data_files[@]}"; do
  check "$f is copied over" same_bytes "$old/$f" "$dir/$f"
  check "the copy of $f is the user's alone" test "$(mode_of "$dir/$f")" = 600
  check "the old $f stays where it was" test -f "$old/$f"
done
check "the install says it copied the data" grep -qF "已把 $old 里的数据复制到程序文件夹 $dir" <<<"$out"
mkdir -p "$work/kept2"
cp -p "$dir"/合同.* "$dir"/配置.ini "$dir"/码单数据库.* "$work/kept2/"
ledger_bytes "$old" 后来的
out=$(install_for "$home" 2>&1)
check "a second install succeeds: $out" test $? -eq 0
for f in "${data_files[@]}"; do
  check "a second install copies nothing over $f" same_bytes "$work/kept2/$f" "$dir/$f"
done
check "a second install says nothing of copying" lacks <(printf '%s' "$out") "已把"

# ---- Cleaning the checkout leaves the installed ledger whole ----
git -C "$checkout" clean -xdfq
check "the clean removed the old run folder" test ! -e "$old"
for f in "${data_files[@]}"; do
  check "after the clean the installed $f is whole" same_bytes "$work/kept2/$f" "$dir/$f"
done
check "after the clean the installed program is there" test -x "$dir/rentdesk"
cp "$src/scripts/install.sh" "$checkout/scripts/install.sh"  # the one under test, tracked or not

# ---- The restore that the guide and the README give works as written, from any folder ----
# The commands of the guide's restore steps, and of the README's block after "To restore".
guide_restore() {
  awk '/<h3 id="restore">/ { on = 1 } on && /<\/ol>/ { on = 0 }
       on && /<pre>/ { pre = 1 } on && pre { print } /<\/pre>/ { pre = 0 }' "$src/docs/使用教程.html" |
    sed 's/<[^>]*>//g; s/&lt;/</g; s/&gt;/>/g; s/&amp;/\&/g'
}
readme_restore() {
  awk '/To restore/ { seen = 1 } seen && /^```/ { if (block) exit; block = 1; next } block { print }' \
    "$src/README.md"
}
for source in guide readme; do
  commands=$(${source}_restore)
  check "the $source gives the restore commands" grep -q '^cp ' <<<"$commands"
  stamp=$(grep -o '租赁数据备份/[^/]*/' <<<"$commands" | head -1 | cut -d/ -f2)
  backup=$home/租赁数据备份/$stamp
  mkdir -p "$backup"
  head -c 3000 /dev/urandom >"$backup/合同.rdb"
  head -c 1000 /dev/urandom >"$backup/合同.rdt"
  anywhere=$(mktemp -d "$work/anywhere.XXXXXX")
  (cd "$anywhere" && HOME=$home bash -euo pipefail -c "$commands")
  check "the $source's restore commands run" test $? -eq 0
  for f in 合同.rdb 合同.rdt; do
    check "the $source's restore brings $f back" same_bytes "$backup/$f" "$dir/$f"
  done
  check "the $source's restore leaves the settings as they were" same_bytes "$work/kept2/配置.ini" "$dir/配置.ini"
done

# ---- Other folders: the XDG data home, a folder named by RENTDESK_DIR ----
home=$work/home3
mkdir -p "$home"
out=$(install_for "$home" XDG_DATA_HOME="$home/数据" 2>&1)
check "an install into the XDG data home succeeds: $out" test $? -eq 0
check "the XDG data home holds the program folder" test -x "$home/数据/rentdesk/rentdesk"
check "the XDG data home holds the menu entry" valid_entry "$home/数据/applications/rentdesk.desktop"
named="$work/租赁 程序"
out=$(install_for "$home" RENTDESK_DIR="$named" 2>&1)
check "an install into a named folder with a blank succeeds: $out" test $? -eq 0
check "the named folder holds the program" test -x "$named/rentdesk"
check "the named folder is the user's alone" test "$(mode_of "$named")" = 700
entry=$home/.local/share/applications/rentdesk.desktop
check "the entry of the named folder is valid" valid_entry "$entry"
check "the entry quotes the named folder" grep -qxF "Exec=\"$named/rentdesk\"" "$entry"
out=$(install_for "$home" RENTDESK_DIR="$work/it's" 2>&1)
check "a folder whose name the entry cannot hold is refused" test $? -ne 0
check "the refused folder is not made" test ! -e "$work/it's"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
