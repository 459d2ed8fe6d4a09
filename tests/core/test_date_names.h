#pragma once
// German month and weekday names as the platform gives them, for tests of date patterns.

#include "core/date_pattern.h"

inline festorin::DateNames germanDateNames() {
  return {
      {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"},
      {"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
       "Oktober", "November", "Dezember"},
      {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"},
      {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
  };
}
