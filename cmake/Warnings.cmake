add_library(tapcast_warnings INTERFACE)
target_compile_options(tapcast_warnings INTERFACE -Wall -Wextra -Werror -Wno-missing-field-initializers)
