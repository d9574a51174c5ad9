# Libraries of the system. Nothing is downloaded here.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CURL REQUIRED)
find_package(Zydis REQUIRED)
find_package(nlohmann_json REQUIRED)

# Header-only: the shared libraries of both would stay in the process after the client has gone. The packaged
# header-only target of spdlog still links the shared fmt, so this one takes its place.
add_library(velmor_log INTERFACE)
target_compile_definitions(velmor_log INTERFACE FMT_HEADER_ONLY SPDLOG_FMT_EXTERNAL SPDLOG_HEADER_ONLY)
target_link_libraries(velmor_log INTERFACE Threads::Threads)
