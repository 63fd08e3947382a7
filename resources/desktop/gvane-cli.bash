# bash completion for gvane-cli. The commands and their options are read from gvane-cli's own
# --help texts, so they are always those of the installed tool.

_gvane_cli() {
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    if [[ $COMP_CWORD -eq 1 ]]; then
        local commands
        commands=$("${COMP_WORDS[0]}" --help 2>/dev/null |
            sed -n '/^commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help" -- "$cur"))
        return
    fi
    local help
    help=$("${COMP_WORDS[0]}" "${COMP_WORDS[1]}" --help 2>/dev/null) || return
    # An option taking a value: files for FILE, nothing to offer for dates, names and numbers.
    local value
    value=$(sed -n "s/^  $prev \([A-Z][A-Z.]*\) .*/\1/p" <<<"$help")
    if [[ -n $prev && $prev == --* && -n $value ]]; then
        [[ $value == FILE* ]] && COMPREPLY=($(compgen -f -- "$cur"))
        return
    fi
    # The action of league, division, team, replace and perm, where the usage names ACTION.
    local actions word at=0 i=2
    actions=$(sed -n '/^actions:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' <<<"$help")
    for word in $(sed -n '1s/^usage: [^ ]* [^ ]* //p' <<<"$help"); do
        [[ $word == ACTION ]] && at=$i
        i=$((i + 1))
    done
    if [[ $COMP_CWORD -eq $at && -n $actions && $cur != -* ]]; then
        COMPREPLY=($(compgen -W "$actions" -- "$cur"))
        return
    fi
    # The names of options DATA.STK NAME VALUE..., at every other word.
    local names
    names=$(sed -n '/^names/,/^$/s/^  \([a-z][a-z0-9-]*\) .*/\1/p' <<<"$help")
    if [[ -n $names && $COMP_CWORD -ge 3 && $((COMP_CWORD % 2)) -eq 1 && $cur != -* ]]; then
        COMPREPLY=($(compgen -W "$names" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<<"$help")" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _gvane_cli gvane-cli
