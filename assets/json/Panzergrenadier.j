{
  "cid": 17, "nm": "装甲掷弹兵", "md": 2, "r": 3, "stairs": 2, "ft": 1, "cu": 1,
  "bh": 110, "uhr": 0.8, "bc": 110, "ucr": 0.12, "ct": 5, "ai": 1.6, "bac": 369,
  "sfn": "Panzergrenadier", "textureArray": ["Panzergrenadier"], "aw": 76, "ah": 70, "ay": 0.3, "sdn": "sfx_deploySoldier.m4a",
  "mp": {"sp": {"sfn": "PanzergrenadierMove", "ar": 0.14}},
  "fp": {"sp": {"sfn": "PanzergrenadierFire", "ar": 0.1}},
  "dp": {"sp": {"sfn": "PanzergrenadierDie", "ar": 0.15}},
  "stateArray": {
    "mta": {"bs": 1.1, "rd": {"crd": {"br": 5, "tc": 504, "ul": 5}}},
    "as": {"rd": {"crd": {"br": 5, "tc": 504, "ul": 5}}, "bt": {"aba": {"bd": 30, "udr": 0.8, "at": 0.45, "sr": 0.5, "sf": "rocket", "id": true, "er": 1, "py": 22, "zo": 9999998, "spbs": "boom", "sfxbs": "sfx_garade.mp3", "sfxid": 10, "sl": 0.8}}}
  }
}
