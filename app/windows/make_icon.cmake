# cmake -DSVG=icon.svg -DICO=icon.ico -DRSVG_CONVERT=rsvg-convert -DICOTOOL=icotool -P make_icon.cmake
#
# The program file's icon: the SVG rendered at every size Windows shows, from the 16 px of a
# title bar to the 256 px of Explorer's largest view, which is kept as PNG inside the .ico.
cmake_minimum_required(VERSION 3.25)
get_filename_component(work ${ICO} DIRECTORY)
set(images)
foreach(size 16 20 24 32 40 48 64 128 256)
  set(png ${work}/icon-${size}.png)
  execute_process(COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} ${SVG} -o ${png}
                  COMMAND_ERROR_IS_FATAL ANY)
  if(size EQUAL 256)
    list(APPEND images --raw=${png})
  else()
    list(APPEND images ${png})
  endif()
endforeach()
execute_process(COMMAND ${ICOTOOL} -c -o ${ICO} ${images} COMMAND_ERROR_IS_FATAL ANY)
