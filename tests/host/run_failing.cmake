# Runs PROGRAM with ARGS and prints what it wrote, standard output then standard error,
# and its exit status as "exit N": a test of a run that fails matches all three.
execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}exit ${status}")
