# The time each stage of a run takes, for the table scripts/test.sh prints at its end (what a CI run's
# budget is spent on). Sourced by scripts/test.sh and scripts/windows-check.sh: a stage is timed from
# stage_begin to stage_end and written, with its seconds, to the file TESMIRAN_STAGE_TIMES names (made by
# the first script that needs it, and handed on through the environment to the scripts it runs).

if [ -z "${TESMIRAN_STAGE_TIMES:-}" ]; then
    TESMIRAN_STAGE_TIMES=$(mktemp "${TMPDIR:-/tmp}/tesmiran-stages.XXXXXX")
    export TESMIRAN_STAGE_TIMES
fi

# stage_begin NAME
stage_begin() {
    stage_name=$1
    stage_started=$SECONDS
}

# stage_end: the stage begun last, with its seconds.
stage_end() {
    printf '%s\t%d\n' "$stage_name" $((SECONDS - stage_started)) >>"$TESMIRAN_STAGE_TIMES"
}

# print_stage_times TITLE: the table of the stages timed so far, and their sum.
print_stage_times() {
    echo
    echo "== $1 ($(nproc) cores) =="
    awk -F '\t' '{ printf "%-40s %6d s  %5.1f min\n", $1, $2, $2 / 60; sum += $2 }
                 END { printf "%-40s %6d s  %5.1f min\n", "all stages", sum, sum / 60 }' "$TESMIRAN_STAGE_TIMES"
}
