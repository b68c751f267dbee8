# With these defaults nothing leaves the machine. Environment variables of the same names override them at run time.
set(BRINDLEFOX_PROMO_SERVER "" CACHE STRING "Scheme and host of the promo server; empty for none")
set(BRINDLEFOX_STORE_HOST "store.example.org" CACHE STRING "Host of the store page")
set(BRINDLEFOX_PACKAGE_ID "org.example.brindlefox" CACHE STRING "The game's name in the store")
set(BRINDLEFOX_SUPPORT_ADDRESS "support@example.org" CACHE STRING "Mail address for complaints")
set(BRINDLEFOX_POLICY_HOST "www.example.org" CACHE STRING "Host of the privacy policy")
set(BRINDLEFOX_ANALYTICS_FILE "" CACHE STRING "File that analytics events are appended to; empty for none")

configure_file(cmake/default_addresses.h.in generated/default_addresses.h @ONLY)
set_source_files_properties(services/addresses.cpp PROPERTIES INCLUDE_DIRECTORIES ${PROJECT_BINARY_DIR}/generated)
