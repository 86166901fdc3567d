"use strict";
// The remote page: one WebSocket to the program that served it. A paired phone keeps its token
// and shows it on every connection; the program answers with the whole game after any change.
(function () {
  const tokenKey = "pelunda.remoteToken";
  const byId = (id) => document.getElementById(id);
  const moveLabels = ["1", "2", "3", "4", "—"];
  const moveSteps = [1, 2, 3, 4, -1];
  let socket = null;
  let state = null;
  let minutes = 1;
  let retry = null;
  let teamsShown = ""; // the teams and the phase the team cards were built from

  function send(message) {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send(JSON.stringify(message));
  }
  function command(name, fields) {
    send(Object.assign({ command: name }, fields || {}));
  }
  function status(text) {
    byId("status").textContent = text;
  }

  function showPairing(text) {
    byId("game").hidden = true;
    byId("pairing").hidden = false;
    byId("pairStatus").textContent = text || "";
    byId("pairButton").disabled = false;
  }

  const pairingTexts = {
    waiting: "Ждём ответа ведущего у компьютера…",
    refused: "Ведущий не разрешил этот телефон.",
    busy: "Ведущий отвечает другому телефону. Попробуйте чуть позже.",
    slowed: "Слишком часто. Подождите несколько секунд и попробуйте снова.",
  };

  function receive(event) {
    let message;
    try {
      message = JSON.parse(event.data);
    } catch (error) {
      return;
    }
    if (message.state) {
      state = message.state;
      byId("pairing").hidden = true;
      byId("game").hidden = false;
      render();
    } else if (message.token) {
      localStorage.setItem(tokenKey, message.token);
    } else if (message.pairing) {
      byId("pairStatus").textContent = pairingTexts[message.pairing] || "";
      byId("pairButton").disabled = message.pairing === "waiting";
    } else if (message.verdict === "unpaired") {
      localStorage.removeItem(tokenKey);
      showPairing("");
    }
  }

  function connect() {
    retry = null;
    status("Подключаюсь…");
    socket = new WebSocket("ws://" + location.host + "/ws");
    socket.onopen = () => {
      status("");
      const token = localStorage.getItem(tokenKey);
      if (token) send({ hello: token });
      else showPairing("");
    };
    socket.onmessage = receive;
    socket.onclose = () => {
      socket = null;
      status("Нет связи с компьютером. Подключаюсь снова…");
      if (!retry) retry = setTimeout(connect, 1000);
    };
  }

  function teamCard(team) {
    const card = document.createElement("div");
    card.className = "team";
    card.dataset.slot = team.slot;
    const title = document.createElement("h2");
    title.textContent = team.name;
    card.appendChild(title);
    if (state.phase !== "running" && state.phase !== "paused") return card;
    const moves = document.createElement("div");
    moves.className = "moves";
    team.offered.forEach((offered, k) => {
      const button = document.createElement("button");
      button.className = "move";
      button.dataset.steps = moveSteps[k];
      button.textContent = moveLabels[k];
      button.setAttribute("aria-label", team.name + ": " + moveLabels[k]);
      // Hidden, not disabled: the same offers as the team's panel on the console.
      button.style.visibility = offered ? "visible" : "hidden";
      button.disabled = !offered;
      button.onclick = () => command("move", { slot: team.slot, steps: moveSteps[k] });
      moves.appendChild(button);
    });
    card.appendChild(moves);
    return card;
  }

  function render() {
    byId("clock").textContent = state.clock;
    byId("notice").textContent = state.notice;
    // The cards are built anew only when they change: the clock's state every second must not
    // replace a button under a finger between its touch and its release.
    const teamsNow = JSON.stringify([state.phase, state.teams]);
    if (teamsNow !== teamsShown) {
      teamsShown = teamsNow;
      byId("teams").replaceChildren(...state.teams.map(teamCard));
    }
    const inGame = state.phase === "running" || state.phase === "paused";
    byId("start").hidden = !state.canStart;
    byId("controls").hidden = !inGame;
    byId("pause").textContent = state.phase === "paused" ? "Продолжить игру" : "Пауза";
    // The page's own stepper gives the minutes, so the console's offers for its spinner do not
    // apply; the program refuses a change the clock cannot take.
    byId("addTime").disabled = !inGame;
    byId("takeAwayTime").disabled = !inGame;
    byId("undo").disabled = !state.canUndo;
    byId("rules").disabled = state.rules === "blocked";
    byId("rules").textContent = state.rules === "rules" ? "Показать поле" : "Правила игры";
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
        byId("pairStatus").textContent = "Напишите имя телефона.";
        return;
      }
      send({ pair: name });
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
    byId("end").onclick = () => (byId("endConfirm").hidden = false);
    byId("endNo").onclick = () => (byId("endConfirm").hidden = true);
    byId("endYes").onclick = () => {
      byId("endConfirm").hidden = true;
      command("end");
    };
    // A phone that slept comes back with a dead connection: take the whole game again.
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "visible" && !socket && !retry) connect();
    });
  }

  wire();
  connect();
})();
