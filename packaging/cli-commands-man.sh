#!/bin/sh
# Writes help2man's include file of a COMMANDS section: each gvane-cli command's own --help.
#   cli-commands-man.sh GVANE-CLI OUTPUT
set -eu
cli=$1
out=$2
{
  echo "[COMMANDS]"
  "$cli" --help | sed -n '/^commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p' | while read -r command; do
    echo ".SS $command"
    echo ".nf"
    # Backslashes and lines that start with a dot or a quote would be roff requests.
    "$cli" "$command" --help | sed -e 's/\\/\\e/g' -e "s/^[.']/\\\\\\&&/"
    echo ".fi"
  done
} >"$out.tmp"
mv "$out.tmp" "$out"
