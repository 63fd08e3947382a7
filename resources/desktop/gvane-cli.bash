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
    # The action of league, division, team and replace, after the data file.
    local actions
    actions=$(sed -n '/^actions:/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p' <<<"$help")
    if [[ $COMP_CWORD -eq 3 && -n $actions && $cur != -* ]]; then
        COMPREPLY=($(compgen -W "$actions" -- "$cur"))
        return
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(sed -n 's/^  \(--[a-z-]*\).*/\1/p' <<<"$help")" -- "$cur"))
        return
    fi
    COMPREPLY=($(compgen -f -- "$cur"))
}
complete -o filenames -F _gvane_cli gvane-cli
