// What the public draw's three steps (announce_view.js, draw_view.js,
// check_view.js) share in handling their fields: reading them, the message
// at each that does not pass, the status that names those, and the files
// they save.
// Needs: texts_en_public.js, entrants_list.js, command_line.js,
// field_error.js, save_file.js.
'use strict';
var Numora = globalThis.Numora = globalThis.Numora || {};

Numora.publicForm = (function () {
  const $ = (id) => document.getElementById(id);

  // What a field's reader throws: the message goes under that field.
  class FieldError extends Error {
    constructor(field, message) {
      super(message);
      this.field = field;
    }
  }

  // What a reader throws for the message at `field`.
  function fieldError(field, message) {
    return new FieldError(field, message);
  }

  // Runs read(); an Error it throws becomes the message at `field`.
  function atField(field, read) {
    try {
      return read();
    } catch (error) {
      if (error instanceof FieldError) throw error;
      throw new FieldError(field, error.message);
    }
  }

  // The message `error` gave at its field, as a function that says it
  // again in the language the page is in by then: read() is run again
  // there, as a field's message is whenever the field changes (recheck).
  // When it no longer fails there the words stand as they were said.
  function sayAgain(read, error) {
    return Numora.texts.once(() => {
      try {
        read();
      } catch (again) {
        if (again instanceof FieldError && again.field === error.field) {
          return again.message;
        }
      }
      return error.message;
    });
  }

  // Runs read(); a FieldError it throws goes into errors (field id ->
  // its message, said as markField takes it), and gives null, so that one
  // press marks every field that does not pass.
  function collect(errors, read) {
    try {
      return read();
    } catch (error) {
      if (!(error instanceof FieldError)) throw error;
      errors[error.field] = sayAgain(read, error);
      return null;
    }
  }

  function value(id) {
    return $(id).value;
  }

  // Items said as a list in a sentence: "the title, Winners".
  function list(items) {
    return items.join(Numora.texts.say('public.list.separator'));
  }

  // Blank as the console program reads white space: ASCII's six
  // characters.
  function blank(text) {
    return Numora.publicDraw.normalise(text) === '';
  }

  // A count of winners or reserves, from min up to what one draw gives.
  function count(id, min) {
    const checked = Numora.commandLine.wholeNumber(value(id), min,
        Numora.publicDraw.MOST_DRAWN);
    if (checked.error) throw fieldError(id, checked.error);
    return checked.value;
  }

  // The list in a field, with its fingerprint; null when it is blank and
  // may be.
  function readList(id, required) {
    const text = value(id);
    if (blank(text)) {
      if (required) {
        throw fieldError(id, Numora.texts.say('public.draw.entrants.missing'));
      }
      return null;
    }
    return atField(id, () => Numora.publicDraw.normaliseEntrants(text));
  }

  // The messages are the fields' own, as on the Numbers form: a field
  // that two steps read (the entrants) shows what the last press that
  // read it found, and a press clears what the other left there.
  //
  // fields: a step's fields in the page's order, id -> the key of the name
  // its status gives the field; errors: id -> message, for those that do
  // not pass.
  function markStep(fields, errors) {
    for (const id of Object.keys(fields)) {
      Numora.markField($(id), errors[id] || null);
    }
  }

  // Whether a field shows a message.
  function marked(id) {
    return $(id).getAttribute('aria-invalid') === 'true';
  }

  // A message at a field goes as soon as what it holds passes: read, the
  // field's own reader, is run again while the field shows one.
  function recheck(id, read) {
    if (!marked(id)) return;
    try {
      read();
      Numora.markField($(id), null);
    } catch (error) {
      Numora.markField($(id), error instanceof FieldError ?
        sayAgain(read, error) : error.message);
    }
  }

  // A step's press that failed at one or more of its fields: the fields
  // marked (see markStep), and the step's status, the text of `key`, which
  // names the fields marked as its value `fields`. Gives {status, focus}:
  // status says it (see showStatus); focus() gives the first field marked
  // the focus, once the step shows its status.
  function fail(fields, errors, key) {
    const at = Object.keys(fields).filter((id) => id in errors);
    markStep(fields, errors);
    const say = Numora.texts.say;
    return {
      status: () => say(key, {fields: list(at.map((id) => say(fields[id])))}),
      focus: () => {
        if (at.length > 0) $(at[0]).focus();
      },
    };
  }

  // text: the words, or a function that says them in the language the
  // page is in (a view keeps that, and shows it again when it changes).
  function showStatus(id, text, failed) {
    $(id).textContent = (typeof text === 'function' ? text() : text) || '';
    $(id).classList.toggle('failed', Boolean(failed));
  }

  function saveText(text, name) {
    Numora.saveFile(new Blob([text], {type: 'text/plain'}), name);
  }

  return {
    fieldError, atField, collect, value, list, blank, count, readList,
    markStep, marked, recheck, fail, showStatus, saveText,
  };
})();
