#!/usr/bin/env bash
# What windows.sh and test.sh share for the Windows build: Debian's cross compiler and Wine,
# and the libraries built for Windows from Debian's own source packages (Qt, libjpeg-turbo,
# GoogleTest), once per machine, into a cache outside the clone. Sourcing this file only
# defines what is below; it needs scripts/setup.sh sourced first.

# What cross-building, packaging and testing under Wine need.
windows_packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 nasm ninja-build
  wine fonts-wine dpkg-dev googletest
  nsis osslsigncode icoutils librsvg2-bin zip unzip openssl p7zip-full
)

windows_cache=${PHYSCALC_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/physcalc}
windows_toolchain="$top/cmake/windows-toolchain.cmake"

# Only what physcalc uses: Core, Gui, Widgets, Test and the windows and offscreen platforms.
# The dfsg tarball has no wintab, so no tablet events; turning direct2d off breaks the
# windows plugin's link in 6.4, so it stays (its plugin is not shipped).
qt_windows_options=(
  -DBUILD_SHARED_LIBS=ON -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_pkg_config=OFF -DFEATURE_testlib=ON -DFEATURE_pdf=OFF
  -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF
  -DFEATURE_textmarkdownwriter=OFF -DFEATURE_movie=OFF -DFEATURE_imageformatplugin=OFF
  -DFEATURE_style_windowsvista=OFF -DFEATURE_sessionmanager=OFF
  -DFEATURE_colordialog=OFF -DFEATURE_fontdialog=OFF -DFEATURE_wizard=OFF
  -DFEATURE_inputdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_progressdialog=OFF
  -DFEATURE_mdiarea=OFF -DFEATURE_dockwidget=OFF -DFEATURE_calendarwidget=OFF
  -DFEATURE_datetimeedit=OFF -DFEATURE_dial=OFF -DFEATURE_lcdnumber=OFF
  -DFEATURE_splashscreen=OFF -DFEATURE_undoview=OFF -DFEATURE_undogroup=OFF
  -DFEATURE_undostack=OFF -DFEATURE_undocommand=OFF -DFEATURE_columnview=OFF
  -DFEATURE_toolbox=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_keysequenceedit=OFF
  -DFEATURE_fontcombobox=OFF -DFEATURE_commandlinkbutton=OFF -DFEATURE_tablewidget=OFF
  -DFEATURE_treewidget=OFF -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF
  -DFEATURE_mimetype_database=OFF -DFEATURE_style_stylesheet=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_doubleconversion=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
jpeg_windows_options=(
  -DCMAKE_BUILD_TYPE=Release -DENABLE_SHARED=ON -DENABLE_STATIC=OFF -DWITH_SIMD=ON
  -DWITH_TURBOJPEG=OFF -DCMAKE_ASM_NASM_COMPILER=/usr/bin/nasm
)
gtest_windows_options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF)

benchmark_windows_options=(
  -DCMAKE_BUILD_TYPE=Release -DBENCHMARK_ENABLE_TESTING=OFF -DBENCHMARK_ENABLE_GTEST_TESTS=OFF
  -DBENCHMARK_ENABLE_WERROR=OFF -DBENCHMARK_ENABLE_INSTALL=ON
)

# Raised whenever the way the libraries are built changes, so that every machine builds them anew.
windows_recipe=1

installed_version() { dpkg-query -W -f='${Version}' "$1"; }

# windows_prefixes: prints the cache folders, one per library built for Windows, separated
# by ";" as CMake takes them, building first those that have no finished build there.
windows_prefixes() {
  local prefixes=() prefix
  prefix=$(windows_library qt "source qt6-base=$(installed_version qt6-base-dev)" \
             "${qt_windows_options[@]}") || return 1
  prefixes+=("$prefix")
  prefix=$(windows_library jpeg "source libjpeg-turbo=$(installed_version libjpeg62-turbo-dev)" \
             "${jpeg_windows_options[@]}") || return 1
  prefixes+=("$prefix")
  prefix=$(windows_library gtest "folder /usr/src/googletest $(installed_version googletest)" \
             "${gtest_windows_options[@]}") || return 1
  prefixes+=("$prefix")
  # Its version comes from git, which a source package is not: Debian gives it the same way.
  local benchmark_version
  benchmark_version=$(installed_version libbenchmark-dev)
  prefix=$(windows_library benchmark "source benchmark=$benchmark_version" \
             "${benchmark_windows_options[@]}" "-DGIT_VERSION=${benchmark_version%-*}") || return 1
  prefixes+=("$prefix")
  local IFS=';'
  echo "${prefixes[*]}"
}

# windows_library NAME "source PACKAGE=VERSION"|"folder PATH VERSION" OPTION...: prints the
# cache folder of one library built for Windows from a Debian source package (the version
# of the Linux build's, so that Qt's host tools match) or from a source folder. The folder's
# name holds a key of the sources, the options, the compiler, the toolchain and the recipe, so
# a changed option builds anew, and the folders of other keys go; it is marked finished last,
# so a build cut off half-way is never taken.
windows_library() {
  local name=$1 origin=$2
  shift 2
  local key
  key=$( {
    echo "$name $origin $*"
    echo "g++-mingw-w64-x86-64-posix $(installed_version g++-mingw-w64-x86-64-posix)"
    echo "recipe $windows_recipe"
    cat "$windows_toolchain"
  } | sha256sum | cut -c1-16)
  local prefix="$windows_cache/windows/$name-$key"
  if [ ! -f "$prefix/finished" ]; then
    echo "Building $name ($origin) for Windows into $prefix, once per machine" >&2
    windows_build_library "$prefix" "$origin" "$@" >&2 ||
      { echo "Building $name for Windows failed" >&2; return 1; }
  fi
  # What the folder was built from, for the build to read there: the origin on the first line,
  # an option a line (packaging/windows/ names Qt's in the licence notes it ships).
  printf '%s\n' "$origin" "$@" >"$prefix/built-from.txt"
  echo "$prefix"
}

windows_build_library() {
  local prefix=$1 origin=$2
  shift 2
  local work="$prefix.work" source
  rm -rf "${prefix%-*}"-*
  mkdir -p "$prefix" "$work"
  case $origin in
    source\ *)
      windows_sources "$work/sources" "${origin#source }" || return 1
      source=$(find "$work/sources" -mindepth 1 -maxdepth 1 -type d ! -name lists ! -name cache ! -name sources.d)
      ;;
    folder\ *)
      source=${origin#folder }
      source=${source%% *}
      ;;
  esac
  cmake -S "$source" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain" \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$work/configure.log" ||
    { cat "$work/configure.log"; return 1; }
  cmake --build "$work/build" --parallel "$(nproc)" &&
    cmake --install "$work/build" >/dev/null || return 1
  rm -rf "$work"
  touch "$prefix/finished"
}

# windows_sources FOLDER PACKAGE=VERSION: unpacks a Debian source package, its patches
# applied, into the folder, through a deb-src list of the machine's own archive kept there,
# so the system's apt set-up stays as it was.
windows_sources() {
  local folder=$1 package=$2
  mkdir -p "$folder/lists/partial" "$folder/cache/archives/partial" "$folder/sources.d"
  local list="$folder/sources.list" file
  : >"$list"
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] && sed -n 's/^deb /deb-src /p' "$file" >>"$list"
  done
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sed 's/^Types: *deb$/Types: deb-src/' "$file" >"$folder/sources.d/$(basename "$file")"
  done
  local private=(-o "Dir::Etc::sourcelist=$list" -o "Dir::Etc::sourceparts=$folder/sources.d"
                 -o "Dir::State::Lists=$folder/lists" -o "Dir::Cache=$folder/cache"
                 -o APT::Sandbox::User=root)
  apt-get "${private[@]}" update -qq
  (cd "$folder" && apt-get "${private[@]}" source --download-only -qq "$package" >/dev/null)
  (cd "$folder" && dpkg-source --no-check -x ./*.dsc >/dev/null 2>&1)
}

# windows_configuration FOLDER: sets windows_cmake_options to what configures the build folder
# for Windows: the toolchain, Ninja, and the libraries of the cache, built first where they
# are not. A tree configured with other libraries' folders is configured afresh.
windows_configuration() {
  local folder=$1 prefixes
  prefixes=$(windows_prefixes) || return 1
  local cache="$folder/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -qxF "PHYSCALC_WINDOWS_PREFIX:UNINITIALIZED=$prefixes" "$cache" &&
     ! grep -qxF "PHYSCALC_WINDOWS_PREFIX:STRING=$prefixes" "$cache"; then
    rm -f "$cache"
  fi
  windows_cmake_options=(-G Ninja -DCMAKE_TOOLCHAIN_FILE="$windows_toolchain"
                         "-DPHYSCALC_WINDOWS_PREFIX:STRING=$prefixes" -DCMAKE_BUILD_TYPE=Release)
}
