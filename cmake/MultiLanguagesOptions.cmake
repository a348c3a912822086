# The build's options, all named MULTILANGUAGES_<NAME>:
#
#   multilanguages_option(NAME "description" default)
#
# Each was called ORVO_<NAME> up to 0.2. The old name still works for this
# release: given (-DORVO_<NAME>=...) it sets the new one, says so with a
# deprecation warning and is then dropped from the cache, so an old build
# folder and old scripts keep working while they move to the new names.
include_guard(GLOBAL)

macro(multilanguages_option name description default)
  if(DEFINED ORVO_${name})
    message(DEPRECATION "ORVO_${name} is now called MULTILANGUAGES_${name}; the old name goes in the next release")
    set(MULTILANGUAGES_${name} ${ORVO_${name}} CACHE BOOL "${description}" FORCE)
    unset(ORVO_${name} CACHE)
    unset(ORVO_${name})
  endif()
  option(MULTILANGUAGES_${name} "${description}" ${default})
endmacro()
