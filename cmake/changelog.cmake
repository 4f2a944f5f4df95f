# Reads CHANGELOG.md, whose releases are headed "## VERSION (YYYY-MM-DD)"
# and list their changes as "- " items, continued on lines indented by two
# spaces. Whatever comes before the first release, such as the changes of
# an "## Unreleased" section, is not yet in any package and is skipped. Used by cpack, for the Debian changelog and the package's time.
#
#   numora_newest_release(CHANGELOG VERSION_VAR EPOCH_VAR)
#       the newest release's version, and its date as seconds since 1970
#   numora_debian_changelog(CHANGELOG PACKAGE MAINTAINER TEXT_VAR)
#       the whole changelog in Debian's format, newest entry first

# Days from 1970-01-01 to the date; the proleptic Gregorian calendar, years
# from 0 on. Month and day may have a leading zero.
function(numora_days_since_epoch year month day result)
  # A leading zero would read as octal in math().
  string(REGEX REPLACE "^0" "" month ${month})
  string(REGEX REPLACE "^0" "" day ${day})
  # Years counted from March, so that the leap day ends the year.
  set(y ${year})
  if(month LESS_EQUAL 2)
    math(EXPR y "${year} - 1")
  endif()
  math(EXPR era "${y} / 400")
  math(EXPR year_of_era "${y} - ${era} * 400")
  math(EXPR month_from_march "(${month} + 9) % 12")
  math(EXPR day_of_year "(153 * ${month_from_march} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 \
- ${year_of_era} / 100 + ${day_of_year}")
  # 719468 days lie between 0000-03-01 and 1970-01-01.
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()

# The lines of CHANGELOG.md as a list; a ";" in the text travels as the
# placeholder below, which numora_restore_semicolons turns back.
set(numora_semicolon "<numora-semicolon>")
function(numora_changelog_lines path result)
  file(READ "${path}" text)
  string(REPLACE ";" "${numora_semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(${result} "${lines}" PARENT_SCOPE)
endfunction()

macro(numora_restore_semicolons var)
  string(REPLACE "${numora_semicolon}" ";" ${var} "${${var}}")
endmacro()

set(numora_release_heading
  "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")

function(numora_newest_release path version_var epoch_var)
  numora_changelog_lines("${path}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "${numora_release_heading}")
      numora_days_since_epoch(${CMAKE_MATCH_2} ${CMAKE_MATCH_3}
                              ${CMAKE_MATCH_4} days)
      math(EXPR seconds "${days} * 86400")
      set(${version_var} ${CMAKE_MATCH_1} PARENT_SCOPE)
      set(${epoch_var} ${seconds} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "${path} has no release heading \"## VERSION (DATE)\"")
endfunction()

# Each release becomes one entry: its items as "  * " items, their
# continuation lines indented by four spaces, and a trailer line with the
# release date at midnight UTC.
function(numora_debian_changelog path package maintainer result)
  set(weekdays Thu Fri Sat Sun Mon Tue Wed)  # 1970-01-01 was a Thursday
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  numora_changelog_lines("${path}" lines)
  set(text "")
  set(trailer "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${numora_release_heading}")
      set(version ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_2})
      set(month ${CMAKE_MATCH_3})
      set(day ${CMAKE_MATCH_4})
      numora_days_since_epoch(${year} ${month} ${day} days)
      string(REGEX REPLACE "^0" "" month ${month})
      string(REGEX REPLACE "^0" "" day ${day})
      math(EXPR weekday_index "${days} % 7")
      list(GET weekdays ${weekday_index} weekday)
      math(EXPR month_index "${month} - 1")
      list(GET months ${month_index} month_name)
      string(APPEND text "${trailer}"
        "${package} (${version}) unstable${numora_semicolon} "
        "urgency=medium\n\n")
      set(trailer "\n -- ${maintainer}  ${weekday}, ${day} ${month_name}\
 ${year} 00:00:00 +0000\n\n")
    elseif(trailer STREQUAL "")
      # The introduction before the first release.
    elseif(line MATCHES "^- (.*)$")
      string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  ([^ ].*)$")
      string(APPEND text "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line STREQUAL "")
      message(FATAL_ERROR "${path}: a release holds only \"- \" items and "
        "their indented continuations, not: ${line}")
    endif()
  endforeach()
  string(APPEND text "${trailer}")
  # Markdown's code quotes mean nothing in a plain text file.
  string(REPLACE "`" "" text "${text}")
  string(REGEX REPLACE "\n\n$" "\n" text "${text}")
  numora_restore_semicolons(text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()
