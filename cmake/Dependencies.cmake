# The packages behind these are listed in tools/install-packages.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(THIRD_PARTY REQUIRED
    sdl2 SDL2_image SDL2_mixer glesv2 egl freetype2 harfbuzz libutf8proc bullet box2d imgui fmt libcrypto libssl libcurl
    sqlite3)
find_library(BOOST_URL_LIBRARY boost_url REQUIRED)

add_library(third_party_headers INTERFACE)
target_include_directories(third_party_headers SYSTEM INTERFACE ${THIRD_PARTY_INCLUDE_DIRS})

add_library(third_party_libraries INTERFACE)
target_link_libraries(third_party_libraries INTERFACE ${THIRD_PARTY_LINK_LIBRARIES} ${BOOST_URL_LIBRARY} Threads::Threads)
