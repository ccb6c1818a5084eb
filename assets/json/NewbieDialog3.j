{
  "nextNodeSfx": "sfx_click.mp3",
  "initSprites": [
    {"frameName": "storyBox.png", "x": 0, "y": 8, "anchorY": 0, "relativeType": 1},
    {"frameName": "girl.png", "x": 350, "y": 0, "anchorY": 0, "relativeType": 1, "isFlipX": 1}
  ],
  "talkNodes": [
    {"content": {"content": "这是前线的作战地图。\n每次征战，我都会在这里标出可以进攻的目标。",
                 "x": -430, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -430, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "攻破敌人的基地，就能夺走他们的石油和钢铁，\n还能赢得荣誉，晋升军衔。",
                 "x": -430, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -430, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "刚才那支侦察队，是从西边摸过来的。\n让我看看……",
                 "x": -430, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -430, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "找到了，德军前哨！\n卡片上写着守将的军衔、资源的多少和防守的胜率。",
                 "x": -430, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -430, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}},
    {"content": {"content": "部队已经集结完毕。\n指挥官，请点击『德军前哨』，下令进攻！",
                 "x": -430, "y": 122, "anchorX": 0, "anchorY": 1, "relativeType": 1},
     "name": {"content": "副官", "x": -430, "y": 148, "anchorX": 0, "relativeType": 1, "size": 26, "r": 255, "g": 200, "b": 60}}
  ]
}
