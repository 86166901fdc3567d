"use strict";
// The remote page: one WebSocket to the program that served it. A paired phone keeps its token
// and shows it on every connection; the program answers with the whole game after any change,
// says something at least every five seconds, and answers every command with its verdict, which
// the page puts in a line the host can read. A link silent for longer is taken for dead: the page
// says so, disables its buttons and connects again. A phone not yet paired connects when it asks.
(function () {
  // Every text the page shows, in one place.
  const texts = {
    title: "Пелунда: пульт",
    appName: "Пелунда",
    connecting: "Подключаюсь…",
    offline: "Нет связи с компьютером. Подключаюсь снова…",
    neverReached:
      "Нет связи с компьютером. Откройте адрес, который показан в окне «Пульт с телефона» " +
      "на компьютере ведущего.",
    notStarted: "Игра ещё не началась",
    pairIntro: "Чтобы управлять игрой с этого телефона, попросите ведущего разрешить его.",
    pairName: "Имя телефона",
    pairNameExample: "Например: телефон учителя",
    pairButton: "Попросить стать пультом",
    pairNameMissing: "Напишите имя телефона.",
    pairing: {
      waiting: "Ждём ответа ведущего у компьютера…",
      refused: "Ведущий не разрешил этот телефон.",
      slowed: "Слишком часто: попросить снова можно через 10 секунд.",
      full: "Подключено слишком много телефонов-пультов. Попросите ведущего убрать лишние.",
      lost: "Связь прервалась. Попросите ещё раз.",
    },
    start: "Начать игру",
    startNeeds: {
      teams: "Чтобы начать, сохраните на компьютере хотя бы одну команду.",
      length: "Чтобы начать, задайте на компьютере время игры.",
      teamsAndLength: "Чтобы начать, сохраните на компьютере команды и задайте время игры.",
    },
    pause: "Пауза",
    resume: "Продолжить игру",
    minutesDown: "Меньше минут",
    minutesUp: "Больше минут",
    minutesUnit: "мин.",
    addTime: "Добавить время",
    takeAwayTime: "Отнять время",
    messageExample: "Сообщение на поле",
    sendMessage: "Отправить",
    undo: "Отменить ход",
    rules: "Правила игры",
    showBoard: "Показать поле",
    end: "Закончить игру",
    endQuestion: "Закончить игру сейчас?",
    endYes: "Да, закончить",
    endNo: "Нет",
    teamPaused: "Пауза: ходы после продолжения",
    // One, a few, many, as Russian counts them (plural below).
    minuteForms: ["минута", "минуты", "минут"],
    lessThanAMinute: "меньше минуты",
    done: {
      start: "Игра началась.",
      pause: "Игра на паузе.",
      resume: "Игра продолжается.",
      move: "Ход сделан.",
      addTime: "Добавлено: {minutes}.",
      takeAwayTime: "Отнято: {minutes}.",
      message: "Сообщение выведено на поле.",
      undo: "Последний ход отменён.",
      rules: "Готово.",
      end: "Игра закончена.",
    },
    refused: {
      takeAwayTime: "Нельзя отнять столько времени: осталось {left}",
      move: "Этот ход сейчас недоступен.",
      undo: "Отменять нечего.",
      rules: "Правила можно показать, когда фишки остановятся.",
      phase: "Сейчас этого сделать нельзя.",
      board: "Игровое поле не читается: выберите на компьютере другое.",
      other: "Не получилось.",
    },
    malformed: "Программа не поняла команду. Обновите страницу.",
  };

  const tokenKey = "pelunda.remoteToken";
  const byId = (id) => document.getElementById(id);
  const moveLabels = ["1", "2", "3", "4", "—"];
  const moveSteps = [1, 2, 3, 4, -1];
  const silentMs = 9000; // the program says something every 5 s; after 9 s of nothing, dead
  let socket = null;
  let connected = false; // this socket has brought the game
  let paired = !!localStorage.getItem(tokenKey);
  let asking = false; // a request waits for the host on this socket
  let pendingName = null; // to ask under once the socket is open
  let lastHeard = 0;
  let retry = null;
  let failures = 0; // connections in a row that never opened
  let retryAfter = 1000;
  let state = null;
  let minutes = 1;
  let teamsShown = ""; // the teams and the phase the team cards were built from
  let verdictTimer = null;
  const sentFields = {}; // each command's fields as last sent, for its verdict's line

  function plural(n, forms) {
    const ten = n % 10;
    const hundred = n % 100;
    if (ten === 1 && hundred !== 11) return forms[0];
    if (ten >= 2 && ten <= 4 && (hundred < 12 || hundred > 14)) return forms[1];
    return forms[2];
  }
  const minutesText = (n) => n + " " + plural(n, texts.minuteForms);
  const fill = (text, values) => text.replace(/\{(\w+)\}/g, (_, key) => values[key]);

  function applyTexts() {
    document.title = texts.title;
    document.querySelectorAll("[data-text]").forEach((e) => (e.textContent = texts[e.dataset.text]));
    document.querySelectorAll("[data-placeholder]").forEach((e) => (e.placeholder = texts[e.dataset.placeholder]));
    document.querySelectorAll("[data-label]").forEach((e) => e.setAttribute("aria-label", texts[e.dataset.label]));
  }

  function send(message) {
    if (!socket || socket.readyState !== WebSocket.OPEN) return false;
    socket.send(JSON.stringify(message));
    return true;
  }
  function command(name, fields) {
    sentFields[name] = fields || {};
    send(Object.assign({ command: name }, fields || {}));
  }
  function status(text) {
    byId("status").textContent = text;
  }

  function showPairing(text) {
    paired = false;
    connected = false;
    byId("game").hidden = true;
    byId("pairing").hidden = false;
    byId("pairStatus").textContent = text || "";
    byId("pairButton").disabled = false;
    status("");
  }

  function showVerdict(text, refused) {
    const line = byId("verdict");
    line.textContent = text;
    line.className = refused ? "refused" : "done";
    line.hidden = !text;
    clearTimeout(verdictTimer);
    verdictTimer = setTimeout(() => (line.hidden = true), 10000);
  }

  function refusedText(answer, fields) {
    const name = answer.command;
    if (answer.reason === "phase") return texts.refused.phase;
    if (answer.reason === "board") return texts.refused.board;
    if (name === "takeAwayTime") {
      const left = answer.secondsLeft || 0;
      return fill(texts.refused.takeAwayTime, {
        left: left >= 60 ? minutesText(Math.floor(left / 60)) : texts.lessThanAMinute,
      });
    }
    if (name === "start") return texts.startNeeds[answer.needs] || texts.refused.other;
    return texts.refused[name] || texts.refused.other;
  }

  function verdict(answer) {
    if (answer.verdict === "unpaired") {
      localStorage.removeItem(tokenKey);
      showPairing("");
      return;
    }
    if (answer.verdict === "malformed") {
      showVerdict(texts.malformed, true);
      return;
    }
    const fields = sentFields[answer.command] || {};
    if (answer.verdict === "done") {
      const text = texts.done[answer.command] || "";
      showVerdict(fill(text, { minutes: minutesText(fields.minutes || 0) }), false);
    } else {
      showVerdict(refusedText(answer, fields), true);
    }
  }

  function receive(event) {
    let message;
    try {
      message = JSON.parse(event.data);
    } catch (error) {
      return;
    }
    if (message.state) {
      state = message.state;
      paired = true;
      connected = true;
      retryAfter = 1000;
      status("");
      byId("pairing").hidden = true;
      byId("game").hidden = false;
      render();
    } else if (message.token) {
      localStorage.setItem(tokenKey, message.token);
      asking = false;
    } else if (message.pairing) {
      asking = message.pairing === "waiting";
      if (message.pairing === "full") {
        // Not let in now; asked again later, not at once.
        retryAfter = 10000;
        status(texts.pairing.full);
        return;
      }
      byId("pairStatus").textContent = texts.pairing[message.pairing] || "";
      byId("pairButton").disabled = asking;
    } else if (message.verdict) {
      verdict(message);
    }
  }

  function connect() {
    clearTimeout(retry);
    retry = null;
    const own = new WebSocket("ws://" + location.host + "/ws");
    let opened = false;
    socket = own;
    lastHeard = Date.now();
    own.onopen = () => {
      if (socket !== own) return;
      opened = true;
      failures = 0;
      lastHeard = Date.now();
      const token = localStorage.getItem(tokenKey);
      if (paired && token) send({ hello: token });
      if (pendingName) send({ pair: pendingName });
      pendingName = null;
    };
    own.onmessage = (event) => {
      if (socket !== own) return;
      lastHeard = Date.now();
      receive(event);
    };
    own.onclose = () => {
      if (socket === own) lost(opened);
    };
  }

  // The socket is gone, or taken for dead.
  function lost(opened) {
    socket = null;
    connected = false;
    if (!opened) failures += 1;
    if (!paired) {
      // The form needs no connection until the phone asks; a request waiting is lost with it.
      if (asking) {
        asking = false;
        byId("pairStatus").textContent = texts.pairing.lost;
        byId("pairButton").disabled = false;
      }
      return;
    }
    if (retryAfter === 1000) status(failures >= 3 ? texts.neverReached : texts.offline);
    if (state) render();
    if (!retry) retry = setTimeout(connect, failures >= 3 ? 3000 : retryAfter);
  }

  function dropSilent() {
    const old = socket;
    if (!old) return;
    old.onopen = old.onmessage = old.onclose = null;
    try {
      old.close();
    } catch (error) {
      // already closing
    }
    lost(old.readyState !== WebSocket.CONNECTING);
  }

  function teamCard(team) {
    const card = document.createElement("div");
    card.className = "team";
    card.dataset.slot = team.slot;
    const title = document.createElement("h2");
    title.textContent = team.name;
    card.appendChild(title);
    if (state.phase === "paused") {
      const note = document.createElement("p");
      note.className = "moves note";
      note.textContent = texts.teamPaused;
      card.appendChild(note);
      return card;
    }
    if (state.phase !== "running") return card;
    const moves = document.createElement("div");
    moves.className = "moves";
    team.offered.forEach((offered, k) => {
      const button = document.createElement("button");
      button.className = "move";
      button.dataset.steps = moveSteps[k];
      button.textContent = moveLabels[k];
      button.setAttribute("aria-label", team.name + ": " + moveLabels[k]);
      // Hidden, not only disabled: the same offers as the team's panel on the console.
      button.style.visibility = offered ? "visible" : "hidden";
      button.dataset.offered = offered ? "1" : "";
      button.onclick = () => command("move", { slot: team.slot, steps: moveSteps[k] });
      moves.appendChild(button);
    });
    card.appendChild(moves);
    return card;
  }

  function offered(name) {
    return connected && !!state.offered[name];
  }

  function render() {
    const inGame = state.phase === "running" || state.phase === "paused";
    document.body.classList.toggle("offline", !connected);
    const clock = byId("clock");
    clock.textContent = state.phase === "setUp" ? texts.notStarted : state.clock;
    clock.classList.toggle("quiet", !inGame);
    byId("notice").textContent = state.notice;
    // The cards are built anew only when they change: the clock's state every second must not
    // replace a button under a finger between its touch and its release.
    const teamsNow = JSON.stringify([state.phase, state.teams]);
    if (teamsNow !== teamsShown) {
      teamsShown = teamsNow;
      byId("teams").replaceChildren(...state.teams.map(teamCard));
    }
    document.querySelectorAll("#teams button.move").forEach((b) => (b.disabled = !connected || !b.dataset.offered));
    const start = byId("start");
    start.hidden = state.phase !== "setUp";
    start.disabled = !offered("start");
    byId("startNeeds").textContent = state.phase === "setUp" ? texts.startNeeds[state.startNeeds] || "" : "";
    byId("controls").hidden = !inGame;
    const pause = byId("pause");
    pause.textContent = state.phase === "paused" ? texts.resume : texts.pause;
    pause.disabled = !offered("pause") && !offered("resume");
    // The page's own stepper gives the minutes; the program refuses a change the clock cannot
    // take, and the verdict's line says why.
    for (const id of ["minutesDown", "minutesUp", "addTime"]) byId(id).disabled = !offered("addTime");
    byId("takeAwayTime").disabled = !offered("takeAwayTime");
    byId("message").disabled = !offered("message");
    byId("sendMessage").disabled = !offered("message");
    byId("undo").disabled = !offered("undo");
    const rules = byId("rules");
    rules.disabled = !offered("rules");
    rules.textContent = state.rules === "rules" ? texts.showBoard : texts.rules;
    byId("end").disabled = !offered("end");
    byId("endYes").disabled = !offered("end");
    if (!inGame) byId("endConfirm").hidden = true;
  }

  function setMinutes(value) {
    minutes = Math.min(180, Math.max(1, value));
    byId("minutes").textContent = minutes;
  }

  function wire() {
    byId("pairButton").onclick = () => {
      const name = byId("pairName").value.trim();
      if (!name) {
        byId("pairStatus").textContent = texts.pairNameMissing;
        return;
      }
      if (!send({ pair: name })) {
        pendingName = name;
        if (!socket) connect();
      }
    };
    byId("start").onclick = () => command("start");
    byId("pause").onclick = () => command(state && state.phase === "paused" ? "resume" : "pause");
    byId("minutesDown").onclick = () => setMinutes(minutes - 1);
    byId("minutesUp").onclick = () => setMinutes(minutes + 1);
    byId("addTime").onclick = () => command("addTime", { minutes: minutes });
    byId("takeAwayTime").onclick = () => command("takeAwayTime", { minutes: minutes });
    byId("sendMessage").onclick = () => {
      const text = byId("message").value.trim();
      if (!text) return;
      command("message", { text: text });
      byId("message").value = "";
    };
    byId("undo").onclick = () => command("undo");
    byId("rules").onclick = () => command("rules");
    byId("end").onclick = () => {
      const confirm = byId("endConfirm");
      confirm.hidden = false;
      // At the foot of a long page it opens below the screen: brought into sight.
      confirm.scrollIntoView({ block: "nearest" });
    };
    byId("endNo").onclick = () => (byId("endConfirm").hidden = true);
    byId("endYes").onclick = () => {
      byId("endConfirm").hidden = true;
      command("end");
    };
    // A phone that slept comes back with a dead connection: take the whole game again.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible" && paired && !socket) connect();
    });
    setInterval(() => {
      if (socket && Date.now() - lastHeard > silentMs) dropSilent();
    }, 1000);
  }

  applyTexts();
  wire();
  if (paired) {
    status(texts.connecting);
    connect();
  } else {
    showPairing("");
  }
})();
