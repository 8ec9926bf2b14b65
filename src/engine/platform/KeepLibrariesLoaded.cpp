#include "engine/platform/KeepLibrariesLoaded.h"

#ifdef SHARK_LEAK_CHECKED
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>
#endif

namespace eng {

#ifdef SHARK_LEAK_CHECKED
namespace {

int addName(dl_phdr_info* info, size_t, void* names) {
  if (info->dlpi_name && *info->dlpi_name) static_cast<std::vector<std::string>*>(names)->emplace_back(info->dlpi_name);
  return 0;
}

}  // namespace

void keepLibrariesLoaded() {
  std::vector<std::string> names;
  dl_iterate_phdr(addName, &names);
  // RTLD_NOLOAD opens only what is already there; RTLD_NODELETE then keeps it past its last dlclose.
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void keepLibrariesLoaded() {}
#endif

}  // namespace eng
