#pragma once

// How the desktop ad SDK answers loads and shows, so that every path of the ads can be seen: ads that fill, no
// ad to fill the request, a failed load (as with no network), or an ad that loads but fails to display.
enum class AdFill { Fill, NoFill, LoadFailure, DisplayFailure };
