#!/usr/bin/env bash
# Checks of the Debian package and of `cmake --install`, one check per call:
#   check_package.sh CHECK BUILD_DIR SOURCE_DIR WORK_DIR
# with the install layout, relative to the prefix, in ZURVO_LAUNCHERDIR, ZURVO_PROGRAMDIR,
# ZURVO_WORDLISTDIR, ZURVO_DOCDIR, ZURVO_DATADIR and ZURVO_MAN6DIR, the application's id in
# ZURVO_APP_ID and the project's addresses in ZURVO_HOMEPAGE_URL and ZURVO_SCREENSHOT_URL.
# `build` makes the package with cpack in WORK_DIR and unpacks it into WORK_DIR/root; the
# other checks of the package read that tree. `install_prefix` installs the build tree into a
# prefix of its own.
set -euo pipefail

check=$1 build=$2 source=$3 work=$4
root=$work/root
launcher_dir=$ZURVO_LAUNCHERDIR program_dir=$ZURVO_PROGRAMDIR wordlist_dir=$ZURVO_WORDLISTDIR
doc_dir=$ZURVO_DOCDIR data_dir=$ZURVO_DATADIR man6_dir=$ZURVO_MAN6DIR app_id=$ZURVO_APP_ID
failures=0

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

expect_file() {
  [[ -f $1 ]] || fail "missing $1"
}

the_deb() {
  local debs=("$work"/out/zurvo_*.deb)
  [[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || { echo "expected one package in $work/out" >&2; exit 1; }
  echo "${debs[0]}"
}

# The value of KEY in a desktop entry's main group.
desktop_value() {
  sed -n "s/^$2=//p" "$1" | head -n 1
}

# Puts a stand-in for the program beside the launcher's tree that reports the folder it was
# started in and how many arguments it got, then runs the launcher through a symbolic link
# from an unrelated folder, with arguments, and checks that the stand-in ran in DATA_DIR
# without any.
check_launcher_runs_in() {
  local launcher=$1 program=$2 data_dir=$3 elsewhere=$work/elsewhere
  cat >"$program" <<'STUB'
#!/bin/sh
echo "cwd=$(pwd -P) args=$#"
STUB
  chmod +x "$program"
  rm -rf "$elsewhere" && mkdir -p "$elsewhere"
  ln -s "$launcher" "$elsewhere/zurvo-link"
  local got want
  got=$(cd "$elsewhere" && ./zurvo-link one "two words")
  want="cwd=$(cd "$data_dir" && pwd -P) args=0"
  [[ $got == "$want" ]] || fail "launcher $launcher: got '$got', want '$want'"
}

# The manual page PAGE names the installed launcher and program NAME, the word list and the
# documents under PREFIX (its source is searched, since formatting may break a long path between
# lines).
check_manual_names() {
  local page=$1 prefix=$2 name=$3 path
  for path in "$prefix/$launcher_dir/$name" "$prefix/$program_dir/$name" \
              "$prefix/$wordlist_dir/ZURVOD.TXT" "$prefix/$doc_dir/copyright"; do
    zcat "$page" | grep -qF -- "$path" || fail "$page does not name $path"
  done
}

case $check in
build)
  rm -rf "$work"
  mkdir -p "$work/out"
  cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; exit 1; }
  dpkg-deb -x "$(the_deb)" "$root"
  ;;

contents)
  for name in zurvo zurvo-term; do
    launcher=$root/usr/$launcher_dir/$name
    program=$root/usr/$program_dir/$name
    [[ -x $launcher ]] || fail "launcher missing or not executable: $launcher"
    [[ -x $program ]] || fail "program missing or not executable: $program"
    file -b "$program" | grep -q '^ELF' || fail "program is not an ELF file: $(file -b "$program")"
    expect_file "$root/usr/$man6_dir/$name.6.gz"
  done
  cmp -s "$root/usr/$wordlist_dir/ZURVOD.TXT" "$source/data/ZURVOD.TXT" ||
    fail "installed word list differs from data/ZURVOD.TXT"
  expect_file "$root/usr/$data_dir/applications/$app_id.desktop"
  expect_file "$root/usr/$data_dir/metainfo/$app_id.metainfo.xml"
  expect_file "$root/usr/$doc_dir/LICENSE"
  expect_file "$root/usr/$doc_dir/copyright"
  expect_file "$root/usr/$data_dir/lintian/overrides/zurvo"
  for doc in "$source"/data/LICENSE* "$source"/data/README.md; do
    if [[ -e $doc ]]; then expect_file "$root/usr/$doc_dir/wordlist/$(basename "$doc")"; fi
  done

  icons=$root/usr/$data_dir/icons/hicolor
  grep -q '<svg' "$icons/scalable/apps/zurvo.svg" 2>/dev/null || fail "missing scalable icon"
  for size in 16 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/zurvo.png
    got=$(identify -regard-warnings -format '%m %wx%h' "$png" 2>&1) || got="unreadable: $got"
    [[ $got == "PNG ${size}x${size}" ]] || fail "$png: $got"
  done
  # The picture itself: clear corners, the navy frame, the teal tile, the white letter (on the
  # right-hand side of its upper bowl).
  png=$icons/256x256/apps/zurvo.png
  while read -r x y want; do
    got=$(convert "$png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)],%[fx:int(255*a)]" \
          -crop "1x1+$x+$y" info:)
    [[ $got == "$want" ]] || fail "icon pixel ($x,$y) is $got, want $want"
  done <<'PIXELS'
0 0 0,0,0,0
10 128 0,0,128,255
40 128 0,128,128,255
158 92 255,255,255,255
PIXELS

  deb=$(the_deb)
  [[ $(dpkg-deb -f "$deb" Package) == zurvo ]] || fail "package name"
  [[ $(dpkg-deb -f "$deb" Section) == games ]] || fail "section is not games"
  [[ $(dpkg-deb -f "$deb" Maintainer) == "Zurvo developers <"*">" ]] || fail "maintainer does not name the project"
  [[ -n $(dpkg-deb -f "$deb" Description) ]] || fail "no description"
  [[ $(dpkg-deb -f "$deb" Homepage) == "$ZURVO_HOMEPAGE_URL" ]] || fail "Homepage: $(dpkg-deb -f "$deb" Homepage)"
  # The Debian changelog's latest entry is the package's version.
  changelog=$root/usr/$doc_dir/changelog.Debian.gz
  if [[ -f $changelog ]]; then
    zcat "$changelog" >"$work/changelog"
    version=$(dpkg-parsechangelog -l "$work/changelog" -S Version)
    [[ $version == "$(dpkg-deb -f "$deb" Version)" ]] ||
      fail "changelog is at $version, the package at $(dpkg-deb -f "$deb" Version)"
  else
    fail "missing $changelog"
  fi
  depends=$(dpkg-deb -I "$deb" | sed -n 's/^ Depends: //p')
  for needed in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libfontconfig1 libncursesw6 fonts-liberation; do
    [[ ", $depends," =~ ,\ $needed[\ ,] ]] || fail "Depends lacks $needed: $depends"
  done
  ;;

desktop_entry)
  entry=$root/usr/$data_dir/applications/$app_id.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  while IFS='|' read -r key want; do
    got=$(desktop_value "$entry" "$key")
    [[ $got == "$want" ]] || fail "$key=$got, want $want"
  done <<KEYS
Type|Application
Name|Zurvo
Icon|zurvo
Exec|/usr/$launcher_dir/zurvo
Path|/usr/$wordlist_dir
Terminal|false
Categories|Game;BoardGame;
KEYS
  for key in 'Comment' 'Comment\[ru\]'; do
    [[ -n $(desktop_value "$entry" "$key") ]] || fail "no $key"
  done
  # What the entry names must be in the package.
  [[ -x $root$(desktop_value "$entry" Exec) ]] || fail "Exec names no program of the package"
  expect_file "$root$(desktop_value "$entry" Path)/ZURVOD.TXT"
  ;;

launcher)
  # The unpacked tree moved to a folder whose name has a blank still starts the program in
  # its own word list folder.
  moved="$work/moved tree"
  rm -rf "$moved" && cp -a "$root" "$moved"
  for name in zurvo zurvo-term; do
    check_launcher_runs_in "$moved/usr/$launcher_dir/$name" "$moved/usr/$program_dir/$name" \
      "$moved/usr/$wordlist_dir"
  done
  ;;

install_prefix)
  prefix="$work/prefix with blank"
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; exit 1; }
  entry=$prefix/$data_dir/applications/$app_id.desktop
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  # The entry names the prefix installed to, not the one configured.
  [[ $(desktop_value "$entry" Exec) == "\"$prefix/$launcher_dir/zurvo\"" ]] || fail "Exec=$(desktop_value "$entry" Exec)"
  [[ $(desktop_value "$entry" Path) == "$prefix/$wordlist_dir" ]] || fail "Path=$(desktop_value "$entry" Path)"
  expect_file "$prefix/$wordlist_dir/ZURVOD.TXT"
  for name in zurvo zurvo-term; do
    check_launcher_runs_in "$prefix/$launcher_dir/$name" "$prefix/$program_dir/$name" \
      "$prefix/$wordlist_dir"
    # So do the manual pages.
    check_manual_names "$prefix/$man6_dir/$name.6.gz" "$prefix" "$name"
  done
  ;;

lintian)
  # Errors and warnings fail the check; lintian's informational and pedantic notes do not.
  deb=$(the_deb)
  lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 ||
    fail "lintian reports errors or warnings:$(printf '\n%s' "$(grep -v '^running with root' "$work/lintian.log")")"
  ;;

metainfo)
  info=$root/usr/$data_dir/metainfo/$app_id.metainfo.xml
  appstreamcli validate --no-net "$info" || fail "appstreamcli rejects $info"
  # What software centres show: the id the file is named after, the package's desktop entry as
  # the launchable, a summary and description in English and Russian, and the configured
  # addresses.
  while read -r problem; do
    fail "$info: $problem"
  done < <(python3 - "$info" "$app_id" "$root/usr/$data_dir/applications" \
             "$ZURVO_HOMEPAGE_URL" "$ZURVO_SCREENSHOT_URL" <<'PY'
import os, sys
import xml.etree.ElementTree as ET
path, app_id, applications, homepage, screenshot = sys.argv[1:]
LANG = "{http://www.w3.org/XML/1998/namespace}lang"
c = ET.parse(path).getroot()
def text(xpath):
    e = c.find(xpath)
    return None if e is None else (e.text or "").strip()
if text("id") != app_id:
    print(f"id is {text('id')}, want {app_id}")
launchable = text("launchable[@type='desktop-id']")
if not launchable or not os.path.isfile(os.path.join(applications, launchable)):
    print(f"launchable {launchable} is no desktop entry of the package")
for tag in ("summary", "description/p"):
    langs = {e.get(LANG) for e in c.findall(tag)}
    for lang in (None, "ru"):
        if lang not in langs:
            print(f"no {tag} in {lang or 'English'}")
for name, xpath, want in (("homepage", "url[@type='homepage']", homepage),
                          ("screenshot", "screenshots/screenshot[@type='default']/image", screenshot)):
    if text(xpath) != want:
        print(f"{name} is {text(xpath)}, want {want}")
if c.find("content_rating[@type='oars-1.1']") is None:
    print("no OARS content rating")
PY
           )
  ;;

manual)
  for name in zurvo zurvo-term; do
    page=$root/usr/$man6_dir/$name.6.gz
    gzip -t "$page" || fail "$page is not gzip data"
    # man-db formats the page with groff's warnings on; any warning is a fault of the page.
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
      fail "man cannot format $page"
    [[ -z $warnings ]] || fail "groff warns about $page: $warnings"
    check_manual_names "$page" /usr "$name"
  done
  ;;

copyright)
  python3 "$(dirname -- "$0")/check_copyright.py" "$root/usr/$doc_dir/copyright" "$source/data/LICENSE" ||
    fail "the copyright file"
  ;;

start)
  # The unpacked launcher, started from an unrelated folder on a display of its own, opens
  # the game's window, and the game has found its word list. The program reports a missing
  # word list on stderr while it creates its window, so stderr is read once the window shows.
  moved="$work/start tree" elsewhere=$work/elsewhere
  rm -rf "$moved" "$elsewhere" && cp -a "$root" "$moved" && mkdir -p "$elsewhere"
  rm -f "$work/displayfd" && mkfifo "$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/displayfd" 2>"$work/xvfb.log" &
  xvfb=$!
  game= finder=
  trap '{ kill $finder $game $xvfb; wait; } 2>/dev/null || true' EXIT
  read -r display <"$work/displayfd" || { cat "$work/xvfb.log" >&2; exit 1; }
  export DISPLAY=:$display
  (cd "$elsewhere" && exec "$moved/usr/$launcher_dir/zurvo") >"$work/game.out" 2>"$work/game.err" &
  game=$!
  # Waits for the window or for the game to end, whichever comes first; the limit only keeps
  # a program that hangs before showing its window from holding up the test run.
  timeout 120 xdotool search --sync --onlyvisible --name '^Zurvo$' >/dev/null &
  finder=$!
  wait -n "$game" "$finder" || true
  if ! kill -0 "$game" 2>/dev/null; then
    fail "the game ended before its window showed or right after"
  elif ! wait "$finder"; then
    fail "no window named Zurvo appeared"
  fi
  finder=
  if grep -q 'ZURVOD.TXT was not found' "$work/game.err"; then
    fail "the game did not find its word list: $(cat "$work/game.err")"
  fi
  ;;

start_term)
  # The unpacked terminal edition, started from an unrelated folder in a tmux pane of its own,
  # shows the game's welcome, which it shows only with its word list; Esc ends it cleanly.
  moved="$work/start tree" elsewhere=$work/elsewhere
  rm -rf "$moved" "$elsewhere" && cp -a "$root" "$moved" && mkdir -p "$elsewhere"
  server=zurvo-package-$$
  tmux_() { tmux -L "$server" -f /dev/null "$@"; }
  trap 'tmux_ kill-server 2>/dev/null || true' EXIT
  tmux_ new-session -d -x 80 -y 30 -c "$elsewhere" -e LANG=C.UTF-8 \
    "'$moved/usr/$launcher_dir/zurvo-term' 2>'$work/term.err'; echo \$? >'$work/term.status'; sleep 600"
  # The limits only keep a program that hangs from holding up the test run.
  for _ in $(seq 600); do
    tmux_ capture-pane -p | grep -q 'Зурво' && break
    sleep 0.1
  done
  tmux_ capture-pane -p | grep -q 'Зурво' || fail "no welcome: $(tmux_ capture-pane -p)"
  tmux_ send-keys Escape
  for _ in $(seq 600); do [[ -s $work/term.status ]] && break; sleep 0.1; done
  [[ $(cat "$work/term.status" 2>/dev/null) == 0 ]] || fail "zurvo-term did not end with status 0"
  [[ ! -s $work/term.err ]] || fail "zurvo-term wrote: $(cat "$work/term.err")"
  ;;

*)
  echo "unknown check: $check" >&2
  exit 2
  ;;
esac

if ((failures > 0)); then
  exit 1
fi
echo "package check $check passed"
