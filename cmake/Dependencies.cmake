# The Debian packages that provide these are listed in tools/packages.txt.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)

foreach(module glesv2 egl freetype2 libpng libjpeg libcurl libcrypto zlib lua5.1 sdl2 SDL2_mixer libsecret-1
               cpp-httplib sqlite3)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()
