#pragma once

struct PlatformServices;

namespace velmor {

/// The services that the process offers: its own table, or one of nulls if it has none. Looked up once.
[[nodiscard]] const PlatformServices& hostServices();

} // namespace velmor
