# Brings the run configuration's sample maker up to date for the road tests; a run
# configuration that is not there (never configured, or removed) is left to the
# road runner, which then takes the test build's own maker.
if(EXISTS ${RUN_BUILD}/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${RUN_BUILD} --target make_sample_game RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the run configuration's sample maker did not build")
  endif()
endif()
