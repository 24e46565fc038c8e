// Real-number comparison for checkers: a tolerance match and an error measure.
#pragma once
