#pragma once

// Which round's time a results import stores for a swim.
enum class TimeChoice { Prelims, Finals, Better, Both };
