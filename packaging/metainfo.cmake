# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo file of a program as the package installs it. With a homepage (an https
# address), the file gets the homepage's <url> and <screenshots> of the pictures in docs/,
# which the homepage serves under docs/; without one, neither.
#   mathviews_metainfo(ID SOURCE HOMEPAGE OUTPUT-VARIABLE)

# Each program's screenshots: the file in docs/, then its caption in English and Russian,
# the first the default.
set(MATHVIEWS_SCREENSHOTS_org.mathviews.derivview
  "derivview-steps.png|A cubic, its tangent at x = 0 and the two verticals between them|Кубический многочлен, касательная в точке x = 0 и две вертикали между ними")
set(MATHVIEWS_SCREENSHOTS_org.mathviews.wingmap
  "wingmap.png|A circle on the Z plane and its image on the W plane, a wing profile|Окружность на плоскости Z и её образ на плоскости W — профиль крыла")
set(MATHVIEWS_SCREENSHOTS_org.mathviews.iterview
  "iterview.png|A divergent fixed-point iteration and its damped, convergent twin|Расходящийся итерационный процесс и эквивалентный ему сходящийся")

function(mathviews_metainfo id source homepage out_var)
  file(READ ${source} metainfo)
  if(homepage)
    string(REGEX REPLACE "/+$" "" base "${homepage}")
    set(shots "  <screenshots>\n")
    set(first TRUE)
    foreach(entry ${MATHVIEWS_SCREENSHOTS_${id}})
      string(REPLACE "|" ";" fields "${entry}")
      list(GET fields 0 file)
      list(GET fields 1 caption)
      list(GET fields 2 caption_ru)
      if(first)
        string(APPEND shots "    <screenshot type=\"default\">\n")
        set(first FALSE)
      else()
        string(APPEND shots "    <screenshot>\n")
      endif()
      string(APPEND shots "      <caption>${caption}</caption>\n"
                          "      <caption xml:lang=\"ru\">${caption_ru}</caption>\n"
                          "      <image>${base}/docs/${file}</image>\n"
                          "    </screenshot>\n")
    endforeach()
    string(APPEND shots "  </screenshots>\n")
    string(REPLACE "  <launchable " "  <url type=\"homepage\">${homepage}</url>\n${shots}  <launchable "
           metainfo "${metainfo}")
  endif()
  set(${out_var} "${metainfo}" PARENT_SCOPE)
endfunction()
