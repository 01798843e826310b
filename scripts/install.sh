#!/usr/bin/env bash
# Installs rentdesk and tallybench from a build into their program folder, outside the checkout:
# the programs, their icons, the user guide and the update page. The yard's data files live in
# that folder beside the programs; an install (and every update) replaces the programs and never
# touches a data file. When the program folder has no data yet and the checkout's old run folder
# (build/release/bin) has, the data is copied over once. Registers both programs in the desktop
# menu. Run it as the clerk's own user.
# usage: bash scripts/install.sh [--start]   (--start: then starts rentdesk from the folder)
#   RENTDESK_DIR    the program folder (default: $XDG_DATA_HOME/rentdesk, ~/.local/share/rentdesk)
#   RENTDESK_BUILD  the folder of the built programs (default: build/release/bin of the checkout)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
start=no
case "${1:-}" in
  --start) start=yes ;;
  "") ;;
  *) echo "usage: bash scripts/install.sh [--start]" >&2; exit 2 ;;
esac

fail() {
  echo "install: $*" >&2
  exit 1
}

[ -n "${HOME:-}" ] || fail "HOME is not set"
data_home=${XDG_DATA_HOME:-$HOME/.local/share}
dir=${RENTDESK_DIR:-$data_home/rentdesk}
from=${RENTDESK_BUILD:-$here/build/release/bin}
old_run_folder=$here/build/release/bin
case "$dir" in /*) ;; *) dir=$PWD/$dir ;; esac
dir=${dir%/}
# The desktop entries name the folder in their command line: keep to characters that need no
# quoting rules beyond double quotes there.
case "$dir" in
  *[\"\`\$\\%\']* | *$'\n'*) fail "the program folder's path may not contain \" \` \$ \\ % ' or a line break: $dir" ;;
esac

# What a build lays out in its run folder for the clerk (data files are never among them).
programs=(rentdesk tallybench)
shipped=(rentdesk.png tallybench.png 使用教程.html)
pictures=使用教程图片
update_page=软件更新.html
# The data files the programs keep in their folder.
data_files=(合同.rdb 合同.rdt 出租单数据.rdb 配置.ini 码单数据库.rdb 码单数据库.RDT)

for p in "${programs[@]}"; do
  [ -x "$from/$p" ] || fail "no built $p in $from (build first: bash scripts/setup.sh release)"
done
for f in "${shipped[@]}" "$update_page"; do
  [ -f "$from/$f" ] || fail "no $f in $from (build first: bash scripts/setup.sh release)"
done

# The program folder holds the ledger and the password: only its user may enter it.
mkdir -p "$(dirname "$dir")"
[ -d "$dir" ] || mkdir -m 700 "$dir"
[ -O "$dir" ] || fail "$dir belongs to another user"
chmod 700 "$dir"

has_data() {
  local folder=$1 f
  for f in "${data_files[@]}"; do
    [ -e "$folder/$f" ] && return 0
  done
  return 1
}
had_data=no
has_data "$dir" && had_data=yes

# Replaces one file of the folder in a single step: a program that is running keeps the file it
# started from, and a cut-off install leaves the old file or the new one, never half of one.
put() {
  local source=$1 target=$2 mode=$3
  local part
  part=$(dirname "$target")/.$(basename "$target").$$.part
  cp "$source" "$part"
  chmod "$mode" "$part"
  mv -f "$part" "$target"
}

for p in "${programs[@]}"; do put "$from/$p" "$dir/$p" 755; done
for f in "${shipped[@]}"; do put "$from/$f" "$dir/$f" 644; done
mkdir -p "$dir/$pictures"
for picture in "$from/$pictures"/*.png; do
  [ -e "$picture" ] || continue
  put "$picture" "$dir/$pictures/$(basename "$picture")" 644
done

# The update page names the program folder: this one, where the build's page named its own.
html_dir=${dir//&/&amp;}
html_dir=${html_dir//</&lt;}
html_dir=${html_dir//>/&gt;}
sed_dir=${html_dir//\\/\\\\}
sed_dir=${sed_dir//&/\\&}
sed_dir=${sed_dir//|/\\|}
page=$dir/.$update_page.$$.part
sed "s|<span class=\"program-folder\">[^<]*</span>|<span class=\"program-folder\">$sed_dir</span>|g" \
  "$from/$update_page" >"$page"
chmod 644 "$page"
mv -f "$page" "$dir/$update_page"

# Data of an earlier run in the checkout's run folder comes along once, into an empty program
# folder only: each file is copied beside its place, synced, then linked into its name (which
# fails rather than replace a file that is there), and the folder is synced.
if [ "$had_data" = no ] && [ "$old_run_folder" != "$dir" ] && has_data "$old_run_folder"; then
  copied=()
  for f in "${data_files[@]}"; do
    [ -f "$old_run_folder/$f" ] || continue
    part=$dir/.$f.$$.part
    cp "$old_run_folder/$f" "$part"
    chmod 600 "$part"
    sync "$part"
    if ln "$part" "$dir/$f" 2>/dev/null; then
      copied+=("$f")
    else
      echo "install: $dir/$f is there already; left as it is" >&2
    fi
    rm -f "$part"
  done
  sync "$dir"
  echo "install: 已把 $old_run_folder 里的数据复制到程序文件夹 $dir：${copied[*]}"
  echo "install: 原来的文件仍留在 $old_run_folder，以后只用程序文件夹里的 rentdesk。"
fi

# The desktop menu's entries, each written and checked in a folder of its own first.
applications=$data_home/applications
mkdir -p "$applications"
drafts=$(mktemp -d "$applications/.install.XXXXXX")
trap 'rm -rf "$drafts"' EXIT
entry() {
  local name=$1 title=$2 generic=$3 comment=$4 categories=$5
  local file=$applications/$name.desktop
  local part=$drafts/$name.desktop
  cat >"$part" <<EOF
[Desktop Entry]
Type=Application
Name=$title
GenericName=$generic
Comment=$comment
Exec="$dir/$name"
Path=$dir
Icon=$dir/$name.png
Terminal=false
Categories=$categories
StartupWMClass=$name
EOF
  if command -v desktop-file-validate >/dev/null && ! desktop-file-validate "$part"; then
    fail "the desktop entry $file would not be valid"
  fi
  chmod 644 "$part"
  mv -f "$part" "$file"
}
entry rentdesk 墨川租赁软件 脚手架租赁台账 "合同、出租回收单、租金结算" "Office;Finance;"
entry tallybench "tallybench 钢管点码" 钢管点码 "钢管码单：米数、吨数、搬运费" "Office;"

echo "install: rentdesk 和 tallybench 已安装到 $dir（数据也在这里）；桌面菜单“办公”里的“墨川租赁软件”启动 rentdesk。"
rm -rf "$drafts"
trap - EXIT
if [ "$start" = yes ]; then
  cd "$dir"
  exec "$dir/rentdesk"
fi
