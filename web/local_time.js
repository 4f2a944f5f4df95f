// Times on the device's clock, where the organiser is: its time zone by
// name, a time typed in a datetime-local field read as the moments it
// names (none in the hour that the clocks skip, two in the hour they
// repeat), and a moment as that clock shows it. The announcement and the
// record keep UTC; this is how the page speaks to a person. DOM-free.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.localTime = (function () {
  // The device's time zone, by its name ("Europe/Berlin"), or by its offset
  // where the browser gives no name.
  function zone() {
    const name = Intl.DateTimeFormat().resolvedOptions().timeZone;
    if (name) return name;
    const minutes = -new Date().getTimezoneOffset();
    const pad = (n) => String(n).padStart(2, '0');
    return 'UTC' + (minutes < 0 ? '-' : '+') +
      pad(Math.floor(Math.abs(minutes) / 60)) + ':' +
      pad(Math.abs(minutes) % 60);
  }

  // Whether the device's clock is on UTC itself, where a time given both
  // on the device's clock and in UTC would say one time twice.
  const UTC_NAMES = ['UTC', 'Etc/UTC', 'Etc/UCT', 'UCT', 'Etc/GMT', 'GMT',
    'Etc/Universal', 'Universal', 'Etc/Zulu', 'Zulu'];
  const onUtc = () => UTC_NAMES.includes(zone());

  // The device zone's offset from UTC at a moment, in milliseconds.
  const offsetAt = (ms) => -new Date(ms).getTimezoneOffset() * 60000;
  const DAY = 86400000;
  // What a field of type datetime-local holds.
  const FIELD_TIME = new RegExp('^([0-9]{4,})-([0-9]{2})-([0-9]{2})' +
      'T([0-9]{2}):([0-9]{2})(?::([0-9]{2})(?:\\.[0-9]+)?)?$');

  // A moment as the device's clock shows it, in the field's own form
  // (2027-03-28T02:30:00); `T` as ' ' where it is shown in a sentence.
  function wallClock(date, between = 'T') {
    const pad = (n, width = 2) => String(n).padStart(width, '0');
    return pad(date.getFullYear(), 4) + '-' + pad(date.getMonth() + 1) +
      '-' + pad(date.getDate()) + between + pad(date.getHours()) + ':' +
      pad(date.getMinutes()) + ':' + pad(date.getSeconds());
  }

  // A time in the field's form as the page shows it, with its seconds,
  // which the field leaves out when they are 0.
  function shownTime(text) {
    const parts = FIELD_TIME.exec(text);
    return parts ? `${parts[1]}-${parts[2]}-${parts[3]} ${parts[4]}:` +
      `${parts[5]}:${parts[6] || '00'}` : text;
  }

  // The moments that a time in the field's form names on the device's
  // clock, earlier first: one; none in the hour that the clocks skip when
  // they go forward; two in the hour that they repeat when they go back.
  function momentsAt(text) {
    const parts = FIELD_TIME.exec(text);
    if (!parts) return [];
    const [year, month, day, hour, minute, second = 0] =
      parts.slice(1).map((part) => Number(part || 0));
    const wall = new Date(0);
    wall.setUTCFullYear(year, month - 1, day);
    wall.setUTCHours(hour, minute, second, 0);
    const at = wall.getTime();
    // The offsets in force a day either side cover any change of the
    // clocks at that time; a moment is the time's when the offset in force
    // then is the one that makes it.
    const offsets = new Set([offsetAt(at - DAY), offsetAt(at),
      offsetAt(at + DAY)]);
    return [...offsets].map((offset) => at - offset)
        .filter((moment) => offsetAt(moment) === at - moment)
        .sort((a, b) => a - b).map((moment) => new Date(moment));
  }

  // The languages whose page says a time in the field's own form
  // (2027-03-28 02:30:00): English is read in many countries, each with
  // its own order of day and month, and this form reads alike in all.
  const ISO_LANGUAGES = ['en'];
  const SPACES = /[\u00a0\u202f]/g;

  // A time on the device's clock as the page says it to a person in
  // `language`: a moment (a Date, on the device's clock) or a time in the
  // field's form (as it stands, in no zone), in that language's usual
  // form, such as 28.03.2027, 02:30:00; with plain spaces, as the page's
  // texts have.
  function spoken(time, language) {
    const field = typeof time === 'string';
    if (ISO_LANGUAGES.includes(language)) {
      return field ? shownTime(time) : wallClock(time, ' ');
    }
    let date = time;
    const options = {dateStyle: 'medium', timeStyle: 'medium'};
    if (field) {
      const parts = FIELD_TIME.exec(time);
      if (!parts) return time;
      const [year, month, day, hour, minute, second = 0] =
        parts.slice(1).map((part) => Number(part || 0));
      date = new Date(0);
      date.setUTCFullYear(year, month - 1, day);
      date.setUTCHours(hour, minute, second, 0);
      options.timeZone = 'UTC';
    }
    return new Intl.DateTimeFormat(language, options).format(date)
        .replace(SPACES, ' ');
  }

  return {zone, onUtc, wallClock, shownTime, spoken, momentsAt};
})();
